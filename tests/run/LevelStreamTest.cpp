// A seed makes one level however it is played: what only shows draws from a stream of its own,
// so pick-ups, bursts and the length of frames leave the platforms and obstacles alone.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autopilot/AttachTools.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "run/IngameManager.h"
#include "run/LevelReport.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

// Frames of uneven length, as a window gives them.
class UnevenFrames final : public Backend {
 public:
  [[nodiscard]] bool IsHeadless() const override { return true; }
  bool PumpEvents(Pointer& /*input*/, Keyboard& /*keys*/) override { return true; }
  double NextFrameDelta(int /*targetFrameRate*/) override {
    constexpr double kDeltas[] = {1.0 / 60.0, 1.0 / 45.0, 1.0 / 90.0, 1.0 / 72.0, 1.0 / 50.0};
    return kDeltas[frame_++ % std::size(kDeltas)];
  }

 private:
  std::size_t frame_ = 0;
};

enum class Play { FlyThrough, FlyThroughInUnevenFrames, Autopilot };

// The level report's line for every platform the chain placed, in order.
std::vector<std::string> PlatformsPlaced(int level, std::uint64_t seed, Play play) {
  ToolOptions tools;
  tools.seed = seed;
  auto report = std::make_shared<std::stringstream>();
  if (play == Play::Autopilot) {
    tools.autoplay = AutopilotSkill::Perfect;
  } else {
    tools.flyThrough = true;
    tools.report = report;
  }
  GameHarness harness(
      seed, GameOptions{.level = level},
      play == Play::FlyThroughInUnevenFrames ? std::make_unique<UnevenFrames>() : nullptr);
  AttachTools(harness.GetEngine(), tools);
  harness.Load("Ingame");  // built at once; its first platform comes with the first frame
  if (play == Play::Autopilot) {
    auto& writer =
        IngameManager::Instance(harness.GetEngine())->Owner().AddComponent<LevelReport>();
    writer.output = report;
  }
  for (int frame = 0; frame < 60 * 600 && !harness.GetEngine().QuitRequested(); ++frame) {
    harness.RunFrames(1);
  }
  EXPECT_TRUE(harness.GetEngine().QuitRequested()) << "the level never ended";
  std::vector<std::string> platforms;
  std::string line;
  while (std::getline(*report, line)) {
    if (line.starts_with("{\"index\"")) {
      platforms.push_back(line);
    }
  }
  return platforms;
}

// Where two accounts of a level part first, or nothing when they agree.
std::string FirstDifference(const std::vector<std::string>& expected,
                            const std::vector<std::string>& actual) {
  for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
    if (expected[i] != actual[i]) {
      return "platform " + std::to_string(i) + ": " + actual[i] + " instead of " + expected[i];
    }
  }
  if (expected.size() != actual.size()) {
    return std::to_string(actual.size()) + " platforms instead of " +
           std::to_string(expected.size());
  }
  return "";
}

struct LevelCase {
  int level;
  std::uint64_t seed;
};

class LevelStreamTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelStreamTest, TheAutopilotAWindowAndTheFlyThroughMeetTheSamePlatformsAndObstacles) {
  const auto [level, seed] = GetParam();
  const std::vector<std::string> flown = PlatformsPlaced(level, seed, Play::FlyThrough);
  ASSERT_GT(flown.size(), 10U);
  EXPECT_EQ(FirstDifference(flown, PlatformsPlaced(level, seed, Play::FlyThroughInUnevenFrames)),
            "")
      << "in frames of uneven length";
  EXPECT_EQ(FirstDifference(flown, PlatformsPlaced(level, seed, Play::Autopilot)), "")
      << "played by the autopilot";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStreamTest,
                         testing::Values(LevelCase{4, 3}, LevelCase{12, 7}, LevelCase{40, 2}));

}  // namespace
}  // namespace skyhop
