#include <algorithm>
#include <ostream>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/data/GameDataLoader.h"

namespace skyhop {
namespace {

using testing::ElementsAre;

const std::filesystem::path kSourceData = std::filesystem::path(SKYHOP_SOURCE_DIR) / "data";

TEST(GameDataLoaderTest, TheShippedDataLoadsWithoutAProblem) {
  const LoadResult<GameData> result = LoadGameData(kSourceData);
  EXPECT_THAT(result.problems, ElementsAre());
}

class ShippedLevelTest : public testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { data_ = LoadGameData(kSourceData); }
  static LoadResult<GameData> data_;
};
LoadResult<GameData> ShippedLevelTest::data_;

TEST_P(ShippedLevelTest, IsPlayedByExactlyOneBand) {
  ASSERT_TRUE(data_.Ok());
  const auto& bands = data_.value->levels;
  const auto covering = std::count_if(
      bands.begin(), bands.end(), [](const LevelConfiguration& b) { return b.Covers(GetParam()); });
  EXPECT_EQ(covering, 1) << "level " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(FirstForty, ShippedLevelTest, testing::Range(1, 41));
INSTANTIATE_TEST_SUITE_P(FarAhead, ShippedLevelTest,
                         testing::Values(1000, 123456, 2147483646, 2147483647));

TEST(GameDataLoaderTest, TheShippedBandsUseEveryLookAndEveryLanePattern) {
  const LoadResult<GameData> result = LoadGameData(kSourceData);
  ASSERT_TRUE(result.Ok());
  std::set<PlatformType> looks;
  std::set<PlatformCreationType> patterns;
  for (const LevelConfiguration& band : result.value->levels) {
    looks.insert(band.PlatformType());
    for (const PlatformConfiguration& group : *band.ListPlatformConfiguration()) {
      patterns.insert(group.PlatformCreationType());
    }
  }
  EXPECT_EQ(looks.size(), 10U);
  EXPECT_EQ(patterns.size(), 4U);
}

TEST(GameDataLoaderTest, AFolderWithoutDataNamesEveryMissingFile) {
  const LoadResult<GameData> result = LoadGameData("/nonexistent/skyhop-data");
  EXPECT_THAT(
      result.problems,
      ElementsAre(testing::StartsWith("/nonexistent/skyhop-data/levels.json: is missing"),
                  testing::StartsWith("/nonexistent/skyhop-data/platforms.json: is missing"),
                  testing::StartsWith("/nonexistent/skyhop-data/obstacles.json: is missing"),
                  testing::StartsWith("/nonexistent/skyhop-data/sounds.json: is missing"),
                  testing::StartsWith("/nonexistent/skyhop-data/music.json: is missing"),
                  testing::StartsWith("/nonexistent/skyhop-data/characters.json: is missing"),
                  testing::StartsWith("/nonexistent/skyhop-data/daily_rewards.json: is missing")));
}

// One band of NORMAL and SMALL platforms (7 and 5 item slots) with the given items.
GameData OneBand(int maxCoins, float magnet, float shield) {
  const PlatformConfiguration group({.listPlatformSize = MakeSharedList<PlatformSize>(
                                         {PlatformSize::NORMAL, PlatformSize::SMALL})});
  GameData data;
  data.levels.emplace_back(LevelConfigurationFields{
      .minLevel = 1,
      .maxLevel = LevelConfiguration::kOpenMaxLevel,
      .maxCoinItemAmount = maxCoins,
      .magnetItemFrequency = magnet,
      .shieldItemFrequency = shield,
      .listPlatformConfiguration = MakeSharedList<PlatformConfiguration>({group})});
  data.platformSizes = PlatformSizeTable({{{15, 2}, {18, 3}, {21, 4}, {25, 5}, {30, 6}}});
  return data;
}

struct CoinCase {
  int maxCoins;
  float magnet;
  float shield;
  bool fits;
};

void PrintTo(const CoinCase& c, std::ostream* out) {
  *out << "maxCoins " << c.maxCoins << ", magnet " << c.magnet << ", shield " << c.shield;
}

class CoinRoomTest : public testing::TestWithParam<CoinCase> {};

TEST_P(CoinRoomTest, CoinsMagnetAndShieldMustFitOnTheSmallestPlatform) {
  const GameData data = OneBand(GetParam().maxCoins, GetParam().magnet, GetParam().shield);
  EXPECT_EQ(FindFitProblems(data, "levels.json", "platforms.json").empty(), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoinRoomTest,
                         testing::Values(CoinCase{4, 0.1F, 0.1F, true},
                                         CoinCase{5, 0.1F, 0.1F, false},
                                         CoinCase{5, 0.1F, 0.0F, true},
                                         CoinCase{6, 0.0F, 0.0F, true},
                                         CoinCase{7, 0.0F, 0.0F, false}));

TEST(GameDataLoaderTest, TooManyCoinsNameTheBandTheGroupAndTheBoundToUse) {
  const GameData data = OneBand(5, 0.1F, 0.1F);
  EXPECT_THAT(FindFitProblems(data, "levels.json", "platforms.json"),
              ElementsAre("levels.json: bands[0] (levels 1 and up): maxCoinItemAmount 5 can ask "
                          "for 6 items (coins, magnet and shield) on a SMALL platform of "
                          "listPlatformConfiguration[0], which has 5 item slots; make "
                          "maxCoinItemAmount at most 4"));
}

TEST(GameDataLoaderTest, APlatformTooShortForAnObstacleBesideItsItemsIsNamed) {
  GameData data = OneBand(2, 0.0F, 0.0F);
  data.platformSizes = PlatformSizeTable({{{6.5F, 2}, {18, 3}, {21, 4}, {25, 5}, {30, 6}}});
  EXPECT_THAT(FindFitProblems(data, "levels.json", "platforms.json"),
              ElementsAre("platforms.json: sizes.SMALL.length 6.5 puts the outer item slots "
                          "under SPIKE_OBSTACLE (depth 1) at the platform's end; make it at "
                          "least 7"));
}

TEST(GameDataLoaderTest, ABandNamingMusicThatNoTrackHasIsNamedWithTheTracksToUse) {
  GameData data = OneBand(2, 0.0F, 0.0F);
  LevelConfigurationFields fields{
      .minLevel = 1,
      .maxLevel = LevelConfiguration::kOpenMaxLevel,
      .backgroundMusicClip = "music_jazz",
      .maxCoinItemAmount = 2,
      .magnetItemFrequency = 0.0F,
      .shieldItemFrequency = 0.0F,
      .listPlatformConfiguration = data.levels.front().ListPlatformConfiguration()};
  data.levels.front() = LevelConfiguration(fields);
  for (const char* track : {"music_calm", "music_tense"}) {
    MusicRecipe music;
    music.name = track;
    data.music.push_back(music);
  }
  EXPECT_THAT(FindFitProblems(data, "levels.json", "platforms.json"),
              ElementsAre("levels.json: bands[0] (levels 1 and up): backgroundMusicClip "
                          "\"music_jazz\" is not a track of music.json; use one of "
                          "\"music_calm\", \"music_tense\""));
  fields.backgroundMusicClip = "music_tense";
  data.levels.front() = LevelConfiguration(fields);
  EXPECT_THAT(FindFitProblems(data, "levels.json", "platforms.json"), testing::IsEmpty());
}

}  // namespace
}  // namespace skyhop
