/*
 * Checks the plain records that carry run settings: what a freshly made one holds, that setters
 * store what they are given, and that lists are handed on by shared pointer instead of being
 * copied. Nothing here needs an engine or a scene.
 */
#include <gtest/gtest.h>

#include "run/DailyRewardConfiguration.h"
#include "run/InterstitialAdConfiguration.h"
#include "run/PlatformConfiguration.h"
#include "run/PlatformParamsConfiguration.h"
#include "run/PlayerParamsConfiguration.h"

namespace skyhop {
namespace {

TEST(PlatformParamsConfigurationTest, ANewRecordIsAllZeroFalseAndNull) {
  const PlatformParamsConfiguration params;
  EXPECT_EQ(params.PlatformCreationType(), PlatformCreationType::RANDOM);
  EXPECT_EQ(params.PlatformSize(), PlatformSize::SMALL);
  EXPECT_EQ(params.CoinItemAmount(), 0);
  EXPECT_EQ(params.MagnetItemFrequency(), 0.0F);
  EXPECT_EQ(params.ShieldItemFrequency(), 0.0F);
  // Null means that no list has been set, which is not the same as an empty list, so code reading
  // a new record must check before following the pointer.
  EXPECT_EQ(params.ListObstacleAmountConfig(), nullptr);
  EXPECT_EQ(params.ListObstacleType(), nullptr);
  EXPECT_FALSE(params.IsLastPlatform());
}

TEST(PlatformParamsConfigurationTest, SharesTheGroupsListsInsteadOfCopyingThem) {
  const PlatformConfiguration group(
      {.listObstacleType = MakeSharedList<ObstacleType>({ObstacleType::FIRE_OBSTACLE}),
       .listObstacleAmountConfiguration =
           MakeSharedList<ObstacleAmountConfiguration>({{1, 0.3F}})});
  PlatformParamsConfiguration params;
  params.SetListObstacleAmountConfig(group.ListObstacleAmountConfiguration());
  params.SetListObstacleType(group.ListObstacleType());
  // The addresses are compared, not the contents: an equal copy would pass a comparison of
  // elements but fails here.
  EXPECT_EQ(params.ListObstacleAmountConfig().get(), group.ListObstacleAmountConfiguration().get());
  EXPECT_EQ(params.ListObstacleType().get(), group.ListObstacleType().get());
}

TEST(PlayerParamsConfigurationTest, StartsAtZeroAndStoresWhatIsSet) {
  PlayerParamsConfiguration player;
  EXPECT_EQ(player.PlayerMovementSpeed(), 0.0F);
  EXPECT_EQ(player.PlayerJumpingPoints(), 0.0F);
  player.SetPlayerMovementSpeed(22.0F);
  player.SetPlayerJumpingPoints(30.0F);
  EXPECT_EQ(player.PlayerMovementSpeed(), 22.0F);
  EXPECT_EQ(player.PlayerJumpingPoints(), 30.0F);
}

TEST(DeclaredOnlyRecordsTest, StartWithTheirAuthoringDefaults) {
  const DailyRewardConfiguration reward;
  EXPECT_EQ(reward.DayType(), DayType::DAY_1);
  EXPECT_EQ(reward.CoinAmount(), 0);
  const InterstitialAdConfiguration ad;
  EXPECT_EQ(ad.IngameStateWhenShowingAd(), IngameState::Ingame_CompleteLevel);
  EXPECT_EQ(ad.IngameStateNumberWhenShowingAd(), 3);
  EXPECT_FLOAT_EQ(ad.DelayTimeWhenShowingAd(), 2.0F);
  // Unlike the lists of PlatformParamsConfiguration, this one starts empty rather than null. The
  // assert ends the test before the next line could follow a null pointer.
  ASSERT_NE(ad.ListInterstitialAdType(), nullptr);
  EXPECT_TRUE(ad.ListInterstitialAdType()->empty());
}

}  // namespace
}  // namespace skyhop
