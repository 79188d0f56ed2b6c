#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "run/LevelConfiguration.h"

namespace skyhop {
namespace {

TEST(LevelConfigurationTest, ANewBandStartsWithTheAuthoringDefaults) {
  const LevelConfiguration band;
  EXPECT_EQ(band.MinLevel(), 1);
  EXPECT_EQ(band.MaxLevel(), 1);
  EXPECT_EQ(band.BackgroundTopColor(), (Color{1.0F, 1.0F, 1.0F, 1.0F}));
  EXPECT_EQ(band.BackgroundBottomColor(), (Color{1.0F, 1.0F, 1.0F, 1.0F}));
  EXPECT_EQ(band.BackgroundMusicClip(), "");
  EXPECT_EQ(band.PlatformType(), PlatformType::GREEN);
  EXPECT_EQ(band.MinPlayerMovementSpeed(), 15);
  EXPECT_EQ(band.MaxPlayerMovementSpeed(), 35);
  EXPECT_EQ(band.MinPlayerJumpingPoints(), 25);
  EXPECT_EQ(band.MaxPlayerJumpingPoints(), 40);
  EXPECT_EQ(band.MinCoinItemAmount(), 1);
  EXPECT_EQ(band.MaxCoinItemAmount(), 5);
  EXPECT_FLOAT_EQ(band.MagnetItemFrequency(), 0.1F);
  EXPECT_FLOAT_EQ(band.ShieldItemFrequency(), 0.1F);
  ASSERT_NE(band.ListPlatformConfiguration(), nullptr);
  EXPECT_TRUE(band.ListPlatformConfiguration()->empty());
}

TEST(LevelConfigurationTest, ABandLeftAtItsDefaultsPlaysNoLevel) {
  const LevelConfiguration band;
  for (const int level : {-1, 0, 1, 2, 1000, LevelConfiguration::kOpenMaxLevel}) {
    EXPECT_FALSE(band.Covers(level)) << level;
  }
}

TEST(LevelConfigurationTest, BandsAreHalfOpenSoTheSharedBoundBelongsToTheLaterBand) {
  const LevelConfiguration early({.minLevel = 1, .maxLevel = 5});
  const LevelConfiguration late({.minLevel = 5, .maxLevel = 10});
  EXPECT_TRUE(early.Covers(1));
  EXPECT_TRUE(early.Covers(4));
  EXPECT_FALSE(early.Covers(5));
  EXPECT_TRUE(late.Covers(5));
  EXPECT_TRUE(late.Covers(9));
  EXPECT_FALSE(late.Covers(10));
}

TEST(LevelConfigurationTest, AnOpenBandPlaysEveryLevelFromItsStartToTheLargestNumber) {
  const LevelConfiguration open({.minLevel = 120, .maxLevel = LevelConfiguration::kOpenMaxLevel});
  EXPECT_FALSE(open.Covers(119));
  EXPECT_TRUE(open.Covers(120));
  EXPECT_TRUE(open.Covers(LevelConfiguration::kOpenMaxLevel - 1));
  EXPECT_TRUE(open.Covers(LevelConfiguration::kOpenMaxLevel));
}

TEST(LevelConfigurationTest, TheDefaultCoinBoundsGiveOneToFourCoins) {
  const LevelConfiguration band;
  Random random(7);
  std::set<int> drawn;
  for (int i = 0; i < 400; ++i) {
    drawn.insert(random.Range(band.MinCoinItemAmount(), band.MaxCoinItemAmount()));
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));
}

TEST(LevelConfigurationTest, AMissingGroupListReadsAsEmpty) {
  const LevelConfiguration band({.listPlatformConfiguration = nullptr});
  ASSERT_NE(band.ListPlatformConfiguration(), nullptr);
  EXPECT_TRUE(band.ListPlatformConfiguration()->empty());
}

TEST(PlatformConfigurationTest, ANewGroupStartsWithTheAuthoringDefaults) {
  const PlatformConfiguration group;
  EXPECT_EQ(group.MinPlatformAmount(), 10);
  EXPECT_EQ(group.MaxPlatformAmount(), 20);
  EXPECT_EQ(group.PlatformCreationType(), PlatformCreationType::RANDOM);
  EXPECT_TRUE(group.ListPlatformSize()->empty());
  EXPECT_TRUE(group.ListObstacleType()->empty());
  EXPECT_TRUE(group.ListObstacleAmountConfiguration()->empty());
}

TEST(PlatformConfigurationTest, MissingListsReadAsEmpty) {
  const PlatformConfiguration group({.listPlatformSize = nullptr,
                                     .listObstacleType = nullptr,
                                     .listObstacleAmountConfiguration = nullptr});
  ASSERT_NE(group.ListPlatformSize(), nullptr);
  ASSERT_NE(group.ListObstacleType(), nullptr);
  ASSERT_NE(group.ListObstacleAmountConfiguration(), nullptr);
}

TEST(PlatformConfigurationTest, TheDefaultAmountBoundsGiveTenToNineteenPlatforms) {
  const PlatformConfiguration group;
  Random random(11);
  std::set<int> drawn;
  for (int i = 0; i < 2000; ++i) {
    drawn.insert(random.Range(group.MinPlatformAmount(), group.MaxPlatformAmount()));
  }
  EXPECT_EQ(*drawn.begin(), 10);
  EXPECT_EQ(*drawn.rbegin(), 19);
}

TEST(ObstacleAmountConfigurationTest, ANewRowPutsNoObstacleWithWeightOneTenth) {
  const ObstacleAmountConfiguration row;
  EXPECT_EQ(row.ObstacleAmount(), 0);
  EXPECT_FLOAT_EQ(row.Frequency(), 0.1F);
}

}  // namespace
}  // namespace skyhop
