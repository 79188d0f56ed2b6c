// Whether the shipped level bands leave a person time for every swipe, worked out from the data
// alone. The player leaves platform A and must land on B, the next one in the other lane. A jump
// with N arc points takes N + 1 frames at 60 per second, during which the player runs on at
// speed v, so it lands J = v (N + 1) / 60 further on. The swipe must come while the player still
// stands on A and before its obstacle test box (half depth 1.25) reaches an obstacle at A's far
// end; the landing point must lie on B and clear of an obstacle at either end of B by the same
// half depth. The stretch of A that satisfies all of that, divided by v, is the time a person
// has.
#include <algorithm>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/data/GameDataLoader.h"

namespace skyhop {
namespace {

constexpr float kBodyHalfDepth = 1.25F;
constexpr float kFramesPerSecond = 60.0F;
// After the landing test the next frame lands the player and only the one after takes a swipe.
constexpr int kFramesBeforeTheNextSwipe = 2;

// One platform as the runner meets it: its length and how much of each end an obstacle takes
// (its depth plus the body's half depth), both measured along the run.
struct Stretch {
  float length = 0.0F;
  float nearBlocked = 0.0F;
  float farBlocked = 0.0F;
};

// Where on A (measured from A's near end) a swipe lands the player safely on B.
struct Window {
  float from = 0.0F;
  float to = 0.0F;
  float Length() const { return to - from; }
};

Window TakeoffWindow(const Stretch& a, const Stretch& b, float jump) {
  const float landFrom = a.length + b.nearBlocked;
  const float landTo = a.length + b.length - b.farBlocked;
  return {std::max(a.nearBlocked, landFrom - jump),
          std::min(a.length - a.farBlocked, landTo - jump)};
}

// The values a run can draw from [low, highExclusive); just `low` when the bounds are equal.
std::vector<int> Drawable(int low, int highExclusive) {
  std::vector<int> values;
  for (int value = low; value < std::max(highExclusive, low + 1); ++value) {
    values.push_back(value);
  }
  return values;
}

struct Narrowest {
  float seconds = std::numeric_limits<float>::max();
  std::string where;
};

void Keep(Narrowest& narrowest, float seconds, const std::string& where) {
  if (seconds < narrowest.seconds) {
    narrowest = {seconds, where};
  }
}

// The narrowest windows of one band, over every speed and arc length it can draw.
struct BandFairness {
  Narrowest swipe;     // the tightest pair of platforms
  Narrowest followUp;  // the next swipe, after the latest possible landing
  float longestJump = 0.0F;
  float shortestPlatform = 0.0F;
};

BandFairness Assess(const LevelConfiguration& band, const GameData& data) {
  std::set<PlatformSize> sizes;
  float obstacleDepth = 0.0F;
  for (const PlatformConfiguration& group : *band.ListPlatformConfiguration()) {
    sizes.insert(group.ListPlatformSize()->begin(), group.ListPlatformSize()->end());
    const auto& rows = *group.ListObstacleAmountConfiguration();
    const bool placesObstacles = std::any_of(rows.begin(), rows.end(), [](const auto& row) {
      return row.ObstacleAmount() >= 1 && row.Frequency() > 0.0F;
    });
    for (const ObstacleType kind : *group.ListObstacleType()) {
      if (placesObstacles) {
        obstacleDepth = std::max(obstacleDepth, data.obstacleSizes.Depth(kind));
      }
    }
  }
  // Every platform of the plan, bare or with its obstacle at either end, as far as the band
  // places obstacles at all.
  std::vector<Stretch> plan;
  BandFairness fairness;
  fairness.shortestPlatform = std::numeric_limits<float>::max();
  for (const PlatformSize size : sizes) {
    const float length = data.platformSizes.Length(size);
    fairness.shortestPlatform = std::min(fairness.shortestPlatform, length);
    plan.push_back({length, 0.0F, 0.0F});
    if (obstacleDepth > 0.0F) {
      plan.push_back({length, obstacleDepth + kBodyHalfDepth, 0.0F});
      plan.push_back({length, 0.0F, obstacleDepth + kBodyHalfDepth});
    }
  }
  // The run starts in the middle of the bare start platform and ends, from a bare last
  // platform, on the bare approach platform before the finish.
  const Stretch start{data.platformSizes.Length(PlatformSize::HUGE) / 2.0F, 0.0F, 0.0F};
  const Stretch approach{data.platformSizes.Length(PlatformSize::NORMAL), 0.0F, 0.0F};

  for (const int speed : Drawable(band.MinPlayerMovementSpeed(), band.MaxPlayerMovementSpeed())) {
    for (const int points :
         Drawable(band.MinPlayerJumpingPoints(), band.MaxPlayerJumpingPoints())) {
      const float v = static_cast<float>(speed);
      const float jump = v * static_cast<float>(points + 1) / kFramesPerSecond;
      fairness.longestJump = std::max(fairness.longestJump, jump);
      std::ostringstream at;
      at << "speed " << speed << ", " << points << " points, jump " << jump;
      for (const Stretch& b : plan) {
        Keep(fairness.swipe, TakeoffWindow(start, b, jump).Length() / v, at.str() + ", start");
        Keep(fairness.swipe, TakeoffWindow({b.length, 0.0F, 0.0F}, approach, jump).Length() / v,
             at.str() + ", approach");
        for (const Stretch& a : plan) {
          const Window ab = TakeoffWindow(a, b, jump);
          std::ostringstream pair;
          pair << at.str() << ", platforms " << a.length << " (blocked " << a.nearBlocked << "/"
               << a.farBlocked << ") then " << b.length << " (blocked " << b.nearBlocked << "/"
               << b.farBlocked << ")";
          Keep(fairness.swipe, ab.Length() / v, pair.str());
          if (ab.Length() <= 0.0F) {
            continue;
          }
          const float latestLanding = ab.to + jump - a.length;
          const float nextSwipeFrom =
              latestLanding + static_cast<float>(kFramesBeforeTheNextSwipe) * v / kFramesPerSecond;
          for (const Stretch& c : plan) {
            const Window bc = TakeoffWindow(b, c, jump);
            std::ostringstream triple;
            triple << pair.str() << " then " << c.length;
            Keep(fairness.followUp, (bc.to - std::max(bc.from, nextSwipeFrom)) / v, triple.str());
          }
        }
      }
    }
  }
  return fairness;
}

class LevelFairnessTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    loaded_ = LoadGameData(std::filesystem::path(SKYHOP_SOURCE_DIR) / "data");
  }
  static LoadResult<GameData> loaded_;
};
LoadResult<GameData> LevelFairnessTest::loaded_;

std::string Describe(std::size_t index, const LevelConfiguration& band) {
  return "band " + std::to_string(index) + " from level " + std::to_string(band.MinLevel());
}

TEST(SwipeWindowTest, MatchesHandWorkedCases) {
  // Bare platforms longer than the jump: the window is the jump itself.
  EXPECT_FLOAT_EQ(TakeoffWindow({15, 0, 0}, {15, 0, 0}, 8.0F).Length(), 8.0F);
  // A's far obstacle and B's near one (depth 1 each) take 2.25 from each side of the seam.
  EXPECT_FLOAT_EQ(TakeoffWindow({15, 0, 2.25F}, {15, 2.25F, 0}, 8.0F).Length(), 3.5F);
  // A jump longer than both platforms together with B's far end blocked admits no swipe.
  EXPECT_LE(TakeoffWindow({10, 0, 0}, {10, 0, 2.25F}, 18.0F).Length(), 0.0F);
}

TEST_F(LevelFairnessTest, EveryBandLeavesAtLeast60MsForItsTightestSwipe) {
  ASSERT_TRUE(loaded_.Ok());
  const auto& bands = loaded_.value->levels;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const BandFairness fairness = Assess(bands[i], *loaded_.value);
    EXPECT_GT(fairness.swipe.seconds, 0.0F)
        << Describe(i, bands[i]) << " admits no swipe at " << fairness.swipe.where;
    EXPECT_GE(fairness.swipe.seconds, 0.060F)
        << Describe(i, bands[i]) << " at " << fairness.swipe.where;
  }
}

TEST_F(LevelFairnessTest, TheFirstBandLeavesAtLeast120ms) {
  ASSERT_TRUE(loaded_.Ok());
  const auto& bands = loaded_.value->levels;
  const auto first = std::find_if(bands.begin(), bands.end(),
                                  [](const LevelConfiguration& band) { return band.Covers(1); });
  ASSERT_NE(first, bands.end());
  const BandFairness fairness = Assess(*first, *loaded_.value);
  EXPECT_GE(fairness.swipe.seconds, 0.120F) << "at " << fairness.swipe.where;
}

TEST_F(LevelFairnessTest, ASwipeAtTheLastMomentStillLeaves60MsForTheNext) {
  ASSERT_TRUE(loaded_.Ok());
  const auto& bands = loaded_.value->levels;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const BandFairness fairness = Assess(bands[i], *loaded_.value);
    EXPECT_GE(fairness.followUp.seconds, 0.060F)
        << Describe(i, bands[i]) << " at " << fairness.followUp.where;
  }
}

TEST_F(LevelFairnessTest, EveryJumpIsShorterThanTheShortestPlatformOfItsBand) {
  ASSERT_TRUE(loaded_.Ok());
  const auto& bands = loaded_.value->levels;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const BandFairness fairness = Assess(bands[i], *loaded_.value);
    EXPECT_LT(fairness.longestJump, fairness.shortestPlatform) << Describe(i, bands[i]);
  }
}

}  // namespace
}  // namespace skyhop
