// Dressing a platform: item slots, the obstacle table and ends, the rise, and leaving it behind.
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "level_objects/ItemController.h"
#include "level_objects/ObstacleController.h"
#include "level_objects/PlatformController.h"
#include "level_objects/PoolManager.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/PlatformParamsConfiguration.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

// Tests get the real level scene, but dress platforms of their own taken from the pools, so the
// record passed to OnSetup decides what stands on them.
class PlatformSetupTest : public testing::Test {
 protected:
  // Members are built before this body runs, so the harness declared at the end of the class is
  // ready to load the scene.
  PlatformSetupTest() { harness.Load("Ingame"); }

  // A platform from the pools, placed at z and active, not yet set up.
  PlatformController& Place(PlatformSize size, float z = 200.0F) {
    PlatformController* platform = PoolManager::Instance(harness.GetEngine())
                                       ->GetPlatformController(PlatformType::GREEN, size);
    // The height starts at 0. OnSetup lowers the platform itself, so a test that needs it at road
    // height has to let the rise finish.
    platform->GetTransform().SetPosition({0.0F, 0.0F, z});
    platform->Owner().SetActive(true);
    return *platform;
  }

  // The defaults leave the obstacle table and the kinds empty, so item tests get no obstacles
  // unless they ask for them. The frequencies are chances: 0 rules an item out and 1 makes it
  // certain, which keeps the expected counts exact.
  static PlatformParamsConfiguration Record(int coins, float magnet, float shield,
                                            std::vector<ObstacleAmountConfiguration> table = {},
                                            std::vector<ObstacleType> kinds = {},
                                            bool last = false) {
    PlatformParamsConfiguration record;
    record.SetCoinItemAmount(coins);
    record.SetMagnetItemFrequency(magnet);
    record.SetShieldItemFrequency(shield);
    record.SetListObstacleAmountConfig(MakeSharedList(std::move(table)));
    record.SetListObstacleType(MakeSharedList(std::move(kinds)));
    record.SetLastPlatform(last);
    return record;
  }

  // Subtracts the default z of Place, so the result is an offset from the centre only for a
  // platform left at 200. Sorting makes the comparison independent of the order in which the items
  // were attached.
  static std::vector<float> ItemOffsets(const PlatformController& platform) {
    std::vector<float> offsets;
    for (const auto* item : platform.Owner().GetComponentsInChildren<ItemController>()) {
      offsets.push_back(item->GetTransform().Position().z - 200.0F);
    }
    std::sort(offsets.begin(), offsets.end());
    return offsets;
  }

  GameHarness harness{11};
};

TEST_F(PlatformSetupTest, ANormalPlatformHasSevenSlotsOneUnitApart) {
  PlatformController& platform = Place(PlatformSize::NORMAL);
  // Seven coins fill all seven slots, so the offsets show the whole row: -3 to 3 around the
  // centre.
  platform.OnSetup(Record(7, 0.0F, 0.0F));
  EXPECT_EQ(ItemOffsets(platform), (std::vector<float>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST_F(PlatformSetupTest, MoreItemsThanSlotsPlaceWhatFitsAndNeverHang) {
  PlatformController& platform = Place(PlatformSize::SMALL);
  // Nine coins plus a certain magnet and a certain shield ask for eleven places where a small
  // platform has five. A setup that went on searching for a free slot after the fifth would not
  // return from this call.
  platform.OnSetup(Record(9, 1.0F, 1.0F));
  EXPECT_EQ(ItemOffsets(platform).size(), 5U);
}

TEST_F(PlatformSetupTest, NoCoinsStillDrawsTheMagnetAndShieldChances) {
  PlatformController& platform = Place(PlatformSize::NORMAL);
  platform.OnSetup(Record(0, 1.0F, 1.0F));
  std::vector<ItemType> types;
  for (const auto* item : platform.Owner().GetComponentsInChildren<ItemController>()) {
    types.push_back(item->GetItemType());
  }
  // Sorted by enum value, so the expected list relies on MAGNET being declared before SHIELD.
  std::sort(types.begin(), types.end());
  EXPECT_EQ(types, (std::vector<ItemType>{ItemType::MAGNET, ItemType::SHIELD}));
}

// Each table entry is an amount followed by its weight. The second list holds the amounts that
// must come up, including 0 where drawing none is possible.
struct AmountCase {
  std::vector<ObstacleAmountConfiguration> table;
  std::vector<int> possible;
};

class ObstacleAmountTest : public PlatformSetupTest,
                           public testing::WithParamInterface<AmountCase> {};

TEST_P(ObstacleAmountTest, DrawsFromTheWeightedTable) {
  PlatformController& platform = Place(PlatformSize::NORMAL);
  std::set<int> seen;
  // Comparing sets checks both directions: nothing outside the list appears, and each listed
  // amount does. The rarest one has weight 0.2, so missing it in 400 draws has a chance of 0.8 to
  // the power of 400, practically nil.
  for (int i = 0; i < 400; ++i) {
    seen.insert(platform.GetObstacleAmount(GetParam().table));
  }
  EXPECT_EQ(seen, std::set<int>(GetParam().possible.begin(), GetParam().possible.end()));
}

// Weights adding up to less than 1 leave the rest for no obstacle: 0.3 + 0.2 leaves 0.5 for an
// amount of 0. In the third table they add up to 3, so nothing is left over and 0 must not appear.
INSTANTIATE_TEST_SUITE_P(
    Tables, ObstacleAmountTest,
    testing::Values(AmountCase{{}, {0}},
                    AmountCase{{{1, 0.3F}, {2, 0.2F}}, {0, 1, 2}},  // half the time none
                    AmountCase{{{1, 2.0F}, {2, 1.0F}}, {1, 2}},     // no weight left for none
                    AmountCase{{{3, 0.0F}, {1, 1.0F}}, {1}}));      // weight 0 never wins

TEST_F(PlatformSetupTest, ObstaclesStandFlushAtOneEndTogether) {
  for (int i = 0; i < 8; ++i) {
    PlatformController& platform = Place(PlatformSize::NORMAL, 200.0F + 100.0F * i);
    // Weight 1 on the amount 2 makes two obstacles certain, and a single kind gives both the same
    // depth.
    platform.OnSetup(Record(0, 0.0F, 0.0F, {{2, 1.0F}}, {ObstacleType::FIRE_OBSTACLE}));
    const auto obstacles = platform.Owner().GetComponentsInChildren<ObstacleController>();
    ASSERT_EQ(obstacles.size(), 2U);
    const float centre = platform.GetTransform().Position().z;
    const float offset = obstacles[0]->GetTransform().Position().z - centre;
    // The outer face lines up with the platform's edge when the centre sits half an obstacle
    // inside it: with half sizes of 4 and 1 the offset would be 3. The absolute value accepts
    // either end.
    EXPECT_NEAR(std::abs(offset), platform.HalfSize() - obstacles[0]->HalfZSize(), 1e-4F);
    EXPECT_EQ(obstacles[0]->GetTransform().Position(), obstacles[1]->GetTransform().Position());
  }
}

TEST_F(PlatformSetupTest, TheLastPlatformGetsItemsButNoObstacles) {
  PlatformController& platform = Place(PlatformSize::NORMAL);
  // The table would place two obstacles for certain, so their absence comes from the last-platform
  // flag alone.
  platform.OnSetup(Record(2, 0.0F, 0.0F, {{2, 1.0F}}, {ObstacleType::SPIKE_OBSTACLE}, true));
  EXPECT_TRUE(platform.Owner().GetComponentsInChildren<ObstacleController>().empty());
  EXPECT_EQ(ItemOffsets(platform).size(), 2U);
}

TEST_F(PlatformSetupTest, AnEmptyKindListPlacesNoObstacle) {
  PlatformController& platform = Place(PlatformSize::NORMAL);
  // The table demands one obstacle, but there is no kind to pick from, so the setup has to skip it
  // instead of indexing an empty list.
  platform.OnSetup(Record(0, 0.0F, 0.0F, {{1, 1.0F}}, {}));
  EXPECT_TRUE(platform.Owner().GetComponentsInChildren<ObstacleController>().empty());
}

TEST_F(PlatformSetupTest, RisesFromTenBelowInHalfASecondThenReleasesItsLoad) {
  PlatformController& platform = Place(PlatformSize::NORMAL);
  platform.OnSetup(Record(3, 0.0F, 0.0F, {{1, 1.0F}}, {ObstacleType::ICE_OBSTACLE}));
  EXPECT_LT(platform.GetTransform().Position().y, -9.0F);
  // At 60 frames a second the rise takes 30 frames. Frame 29 is still below the road and frame 32
  // is past the end, which leaves a little room for rounding on both sides.
  harness.RunFrames(29);
  EXPECT_LT(platform.GetTransform().Position().y, 0.0F);
  // The items are children of the platform while it rises, so they travel up with it. Once it has
  // arrived they are no longer attached.
  EXPECT_EQ(platform.Owner().GetComponentsInChildren<ItemController>().size(), 3U);
  harness.RunFrames(3);
  EXPECT_FLOAT_EQ(platform.GetTransform().Position().y, 0.0F);
  EXPECT_TRUE(platform.Owner().GetComponentsInChildren<ItemController>().empty());
  EXPECT_TRUE(platform.Owner().GetComponentsInChildren<ObstacleController>().empty());
}

// The offset is the player's z minus the platform's, so a positive value means the player has
// already passed it.
struct LeaveCase {
  float playerOffset;
  bool switchesOff;
};

class LeaveBehindTest : public PlatformSetupTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveBehindTest, SwitchesOffTwentyUnitsBehindTheLivingPlayerAndAsksForTheNext) {
  harness.RunSeconds(3.0);  // the level start, then play
  PlatformController& platform = Place(PlatformSize::NORMAL, 500.0F);
  // Read before the player is moved, so that an increase can only come from the frame that
  // follows.
  const int before = IngameManager::Instance(harness.GetEngine())->PlatformParamsIndex();
  PlayerController& player = *PlayerController::Instance(harness.GetEngine());
  player.SetOwnControl(false);  // held where the case puts it
  player.GetTransform().SetPosition({0.0F, 0.0F, 500.0F + GetParam().playerOffset});
  harness.RunFrames(1);
  // Switched off, or at once handed out again as the chain's next platform (same look and size).
  const bool left =
      !platform.Owner().ActiveSelf() || platform.GetTransform().Position().z != 500.0F;
  EXPECT_EQ(left, GetParam().switchesOff);
  // The index is checked only when this platform goes. In the other cases the moved player may
  // have left platforms of the level itself behind, which can advance it too.
  if (GetParam().switchesOff) {
    EXPECT_GT(IngameManager::Instance(harness.GetEngine())->PlatformParamsIndex(), before);
  }
}

// 20.5 and 19.5 lie on either side of the limit of 20. The case at -20.5 shows that the direction
// counts: a platform equally far ahead stays on.
INSTANTIATE_TEST_SUITE_P(Cases, LeaveBehindTest,
                         testing::Values(LeaveCase{20.5F, true}, LeaveCase{-20.5F, false},
                                         LeaveCase{19.5F, false}));

}  // namespace
}  // namespace skyhop
