#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/data/LevelDataLoader.h"

namespace skyhop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Two sound bands: levels 1 to 4, and 5 on for good.
constexpr std::string_view kTwoBands = R"({
  "_about": "notes are ignored",
  "bands": [
    {
      "minLevel": 1, "maxLevel": 5,
      "backgroundTopColor": "#80C0FF", "backgroundBottomColor": [1, 0.5, 0],
      "backgroundMusicClip": "music_calm", "platformType": "CYAN",
      "minPlayerMovementSpeed": 15, "maxPlayerMovementSpeed": 18,
      "minPlayerJumpingPoints": 30, "maxPlayerJumpingPoints": 34,
      "minCoinItemAmount": 1, "maxCoinItemAmount": 4,
      "magnetItemFrequency": 0.1, "shieldItemFrequency": 0.2,
      "listPlatformConfiguration": [
        {"minPlatformAmount": 4, "maxPlatformAmount": 6, "platformCreationType": "WAVE",
         "listPlatformSize": ["BIG", "BIG", "HUGE"], "listObstacleType": ["SPIKE_OBSTACLE"],
         "listObstacleAmountConfiguration": [{"obstacleAmount": 1, "frequency": 0.3},
                                             {"obstacleAmount": 2, "frequency": 0.2}]}
      ]
    },
    {
      "minLevel": 5, "maxLevel": "max",
      "backgroundTopColor": "#102030FF", "backgroundBottomColor": "#ffffff",
      "backgroundMusicClip": "music_tense", "platformType": "BLACK",
      "minPlayerMovementSpeed": 20, "maxPlayerMovementSpeed": 24,
      "minPlayerJumpingPoints": 20, "maxPlayerJumpingPoints": 24,
      "minCoinItemAmount": 0, "maxCoinItemAmount": 3,
      "magnetItemFrequency": 0, "shieldItemFrequency": 1,
      "listPlatformConfiguration": [
        {"minPlatformAmount": 8, "maxPlatformAmount": 8, "platformCreationType": "SYMMETRY_LEFT",
         "listPlatformSize": ["SMALL"], "listObstacleType": [],
         "listObstacleAmountConfiguration": []}
      ]
    }
  ]
})";

LoadResult<std::vector<LevelConfiguration>> ParseWithPatch(std::string_view patch) {
  const nlohmann::json broken =
      nlohmann::json::parse(kTwoBands).patch(nlohmann::json::parse(patch));
  return ParseLevelData(broken.dump(2), "levels.json");
}

TEST(LevelDataLoaderTest, ReadsEveryFieldOfEveryBand) {
  const auto result = ParseLevelData(kTwoBands, "levels.json");
  ASSERT_THAT(result.problems, ElementsAre());
  ASSERT_THAT(*result.value, SizeIs(2));
  const LevelConfiguration& first = (*result.value)[0];
  EXPECT_EQ(first.MinLevel(), 1);
  EXPECT_EQ(first.MaxLevel(), 5);
  EXPECT_EQ(first.BackgroundTopColor(), (Color{128 / 255.0F, 192 / 255.0F, 1.0F, 1.0F}));
  EXPECT_EQ(first.BackgroundBottomColor(), (Color{1.0F, 0.5F, 0.0F, 1.0F}));
  EXPECT_EQ(first.BackgroundMusicClip(), "music_calm");
  EXPECT_EQ(first.PlatformType(), PlatformType::CYAN);
  EXPECT_EQ(first.MinPlayerMovementSpeed(), 15);
  EXPECT_EQ(first.MaxPlayerMovementSpeed(), 18);
  EXPECT_EQ(first.MinPlayerJumpingPoints(), 30);
  EXPECT_EQ(first.MaxPlayerJumpingPoints(), 34);
  EXPECT_EQ(first.MinCoinItemAmount(), 1);
  EXPECT_EQ(first.MaxCoinItemAmount(), 4);
  EXPECT_FLOAT_EQ(first.MagnetItemFrequency(), 0.1F);
  EXPECT_FLOAT_EQ(first.ShieldItemFrequency(), 0.2F);
  ASSERT_THAT(*first.ListPlatformConfiguration(), SizeIs(1));
  const PlatformConfiguration& group = first.ListPlatformConfiguration()->front();
  EXPECT_EQ(group.MinPlatformAmount(), 4);
  EXPECT_EQ(group.MaxPlatformAmount(), 6);
  EXPECT_EQ(group.PlatformCreationType(), PlatformCreationType::WAVE);
  EXPECT_THAT(*group.ListPlatformSize(),
              ElementsAre(PlatformSize::BIG, PlatformSize::BIG, PlatformSize::HUGE));
  EXPECT_THAT(*group.ListObstacleType(), ElementsAre(ObstacleType::SPIKE_OBSTACLE));
  ASSERT_THAT(*group.ListObstacleAmountConfiguration(), SizeIs(2));
  EXPECT_EQ((*group.ListObstacleAmountConfiguration())[1].ObstacleAmount(), 2);
  EXPECT_FLOAT_EQ((*group.ListObstacleAmountConfiguration())[1].Frequency(), 0.2F);

  const LevelConfiguration& last = (*result.value)[1];
  EXPECT_EQ(last.MaxLevel(), LevelConfiguration::kOpenMaxLevel);
  EXPECT_EQ(last.BackgroundTopColor(), (Color{16 / 255.0F, 32 / 255.0F, 48 / 255.0F, 1.0F}));
  EXPECT_TRUE(last.ListPlatformConfiguration()->front().ListObstacleType()->empty());
}

struct LevelBrokenCase {
  const char* name;
  const char* patch;  // a JSON Patch applied to the two sound bands
  const char* problem;
};

void PrintTo(const LevelBrokenCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class BrokenLevelDataTest : public testing::TestWithParam<LevelBrokenCase> {};

TEST_P(BrokenLevelDataTest, GivesOneLineNamingTheFileTheBandAndTheField) {
  const auto result = ParseWithPatch(GetParam().patch);
  EXPECT_THAT(result.problems, ElementsAre(GetParam().problem));
  EXPECT_FALSE(result.value.has_value());
}

const LevelBrokenCase kLevelBrokenCases[] = {
    {"UnknownLook", R"([{"op": "replace", "path": "/bands/0/platformType", "value": "TEAL"}])",
     "levels.json: bands[0] (levels 1 to 4): platformType \"TEAL\" is not a platform look; use "
     "GREEN, BLUE, GRAY, RED, YELLOW, WHITE, CYAN, PURPLE, PINK or BLACK"},
    {"UnknownLanePattern",
     R"([{"op": "replace", "path": "/bands/1/listPlatformConfiguration/0/platformCreationType",
          "value": "ZIGZAG"}])",
     "levels.json: bands[1] (levels 5 and up): listPlatformConfiguration[0].platformCreationType "
     "\"ZIGZAG\" is not a lane pattern; use RANDOM, SYMMETRY_LEFT, SYMMETRY_RIGHT or WAVE"},
    {"UnknownSize",
     R"([{"op": "replace", "path": "/bands/0/listPlatformConfiguration/0/listPlatformSize/1",
          "value": "TINY"}])",
     "levels.json: bands[0] (levels 1 to 4): listPlatformConfiguration[0].listPlatformSize[1] "
     "\"TINY\" is not a platform size; use SMALL, NORMAL, MEDIUM, BIG or HUGE"},
    {"UnknownObstacleKind",
     R"([{"op": "replace", "path": "/bands/0/listPlatformConfiguration/0/listObstacleType/0",
          "value": "LAVA_OBSTACLE"}])",
     "levels.json: bands[0] (levels 1 to 4): listPlatformConfiguration[0].listObstacleType[0] "
     "\"LAVA_OBSTACLE\" is not an obstacle kind; use SPIKE_OBSTACLE, SPINNER_OBSTACLE, "
     "FIRE_OBSTACLE or ICE_OBSTACLE"},
    {"EmptyBand", R"([{"op": "replace", "path": "/bands/0/maxLevel", "value": 1}])",
     "levels.json: bands[0] (minLevel 1, maxLevel 1): maxLevel must be above minLevel; a band "
     "plays minLevel up to but not including maxLevel"},
    {"ReversedBand", R"([{"op": "replace", "path": "/bands/1/maxLevel", "value": 2}])",
     "levels.json: bands[1] (minLevel 5, maxLevel 2): maxLevel must be above minLevel; a band "
     "plays minLevel up to but not including maxLevel"},
    {"LevelZero", R"([{"op": "replace", "path": "/bands/0/minLevel", "value": 0}])",
     "levels.json: bands[0] (minLevel 0): minLevel must be 1 or more; levels are numbered from 1"},
    {"GapBetweenBands", R"([{"op": "replace", "path": "/bands/1/minLevel", "value": 7}])",
     "levels.json: levels 5 to 6 are in no band, before bands[1] (levels 7 and up); make "
     "bands[1].minLevel equal bands[0].maxLevel (5)"},
    {"GapAtTheStart", R"([{"op": "replace", "path": "/bands/0/minLevel", "value": 2}])",
     "levels.json: level 1 is in no band, before bands[0] (levels 2 to 4); make bands[0].minLevel "
     "1"},
    {"GapAtTheEnd", R"([{"op": "replace", "path": "/bands/1/maxLevel", "value": 100}])",
     "levels.json: levels 100 and up are in no band; set bands[1].maxLevel to \"max\" so the last "
     "band plays on for good"},
    {"OpenBandStopsOneShort",
     R"([{"op": "replace", "path": "/bands/1/maxLevel", "value": 2147483646}])",
     "levels.json: levels 2147483646 and up are in no band; set bands[1].maxLevel to \"max\" so "
     "the last "
     "band plays on for good"},
    {"OverlappingBands", R"([{"op": "replace", "path": "/bands/1/minLevel", "value": 3}])",
     "levels.json: levels 3 to 4 are in both bands[0] (levels 1 to 4) and bands[1] (levels 3 and "
     "up); make bands[1].minLevel equal bands[0].maxLevel (5)"},
    {"NoBands", R"([{"op": "replace", "path": "/bands", "value": []}])",
     "levels.json: bands is empty; add at least one band, the last with maxLevel \"max\""},
    {"EmptySizeList",
     R"([{"op": "replace", "path": "/bands/0/listPlatformConfiguration/0/listPlatformSize",
          "value": []}])",
     "levels.json: bands[0] (levels 1 to 4): listPlatformConfiguration[0].listPlatformSize is "
     "empty; list at least one of SMALL, NORMAL, MEDIUM, BIG or HUGE"},
    {"ObstaclesWithoutKinds",
     R"([{"op": "replace", "path": "/bands/0/listPlatformConfiguration/0/listObstacleType",
          "value": []}])",
     "levels.json: bands[0] (levels 1 to 4): listPlatformConfiguration[0].listObstacleType is "
     "empty, but listObstacleAmountConfiguration[0] puts 1 obstacle on a platform; list the "
     "obstacle kinds or make that obstacleAmount 0"},
    {"NegativeObstacleAmount",
     R"([{"op": "replace",
          "path": "/bands/0/listPlatformConfiguration/0/listObstacleAmountConfiguration/0/obstacleAmount",
          "value": -1}])",
     "levels.json: bands[0] (levels 1 to 4): "
     "listPlatformConfiguration[0].listObstacleAmountConfiguration[0].obstacleAmount -1 is below "
     "0; use 0 for a platform without obstacles"},
    {"ChanceAboveOne",
     R"([{"op": "replace", "path": "/bands/0/magnetItemFrequency", "value": 1.5}])",
     "levels.json: bands[0] (levels 1 to 4): magnetItemFrequency 1.5 is outside 0 to 1; use a "
     "chance from 0 to 1"},
    {"RowWeightBelowZero",
     R"([{"op": "replace",
          "path": "/bands/0/listPlatformConfiguration/0/listObstacleAmountConfiguration/1/frequency",
          "value": -0.2}])",
     "levels.json: bands[0] (levels 1 to 4): "
     "listPlatformConfiguration[0].listObstacleAmountConfiguration[1].frequency -0.2 is below 0; "
     "use a weight of 0 or more (the weights of a table need not add up to 1)"},
    {"RowWeightBeyondAFloat",
     R"([{"op": "replace",
          "path": "/bands/0/listPlatformConfiguration/0/listObstacleAmountConfiguration/0/frequency",
          "value": 1e39}])",
     "levels.json: bands[0] (levels 1 to 4): "
     "listPlatformConfiguration[0].listObstacleAmountConfiguration[0].frequency 1e+39 is too "
     "large; use an ordinary number"},
    {"NumberAsText",
     R"([{"op": "replace", "path": "/bands/0/minPlayerMovementSpeed", "value": "15"}])",
     "levels.json: bands[0] (levels 1 to 4): minPlayerMovementSpeed must be a whole number, not "
     "a string"},
    {"FractionForAWholeNumber",
     R"([{"op": "replace", "path": "/bands/0/maxCoinItemAmount", "value": 4.5}])",
     "levels.json: bands[0] (levels 1 to 4): maxCoinItemAmount must be a whole number, not a "
     "number with a fraction"},
    {"WholeNumberOutOfRange",
     R"([{"op": "replace", "path": "/bands/0/maxLevel", "value": 3000000000}])",
     "levels.json: bands[0]: maxLevel 3000000000 is out of range; use a whole number from "
     "-2147483648 to 2147483647"},
    {"SpeedBoundsReversed",
     R"([{"op": "replace", "path": "/bands/0/maxPlayerMovementSpeed", "value": 10}])",
     "levels.json: bands[0] (levels 1 to 4): maxPlayerMovementSpeed 10 is below "
     "minPlayerMovementSpeed 15; the value is drawn from minPlayerMovementSpeed up to but not "
     "including maxPlayerMovementSpeed"},
    {"NoJumpPoints",
     R"([{"op": "replace", "path": "/bands/1/minPlayerJumpingPoints", "value": 0}])",
     "levels.json: bands[1] (levels 5 and up): minPlayerJumpingPoints 0 is below 1; a jump needs "
     "at least one point to leave its lane"},
    {"MissingChance", R"([{"op": "remove", "path": "/bands/1/shieldItemFrequency"}])",
     "levels.json: bands[1] (levels 5 and up): shieldItemFrequency is missing; add it (a chance "
     "from 0 to 1)"},
    {"MissingMinLevel", R"([{"op": "remove", "path": "/bands/0/minLevel"}])",
     "levels.json: bands[0]: minLevel is missing; add it (a whole number)"},
    {"MissingGroupField",
     R"([{"op": "remove", "path": "/bands/1/listPlatformConfiguration/0/listObstacleType"}])",
     "levels.json: bands[1] (levels 5 and up): listPlatformConfiguration[0].listObstacleType is "
     "missing; add it (an array, [] for none)"},
    {"ListAsText",
     R"([{"op": "replace", "path": "/bands/0/listPlatformConfiguration/0/listPlatformSize",
          "value": "BIG"}])",
     "levels.json: bands[0] (levels 1 to 4): listPlatformConfiguration[0].listPlatformSize must "
     "be an array ([...]), not a string"},
    {"GroupNotAnObject",
     R"([{"op": "replace", "path": "/bands/0/listPlatformConfiguration/0", "value": 3}])",
     "levels.json: bands[0] (levels 1 to 4): listPlatformConfiguration[0] must be an object "
     "({...}), not a whole number"},
    {"BandNotAnObject", R"([{"op": "replace", "path": "/bands/1", "value": "oops"}])",
     "levels.json: bands[1]: must be an object ({...}), not a string"},
    {"NoGroups",
     R"([{"op": "replace", "path": "/bands/0/listPlatformConfiguration", "value": []}])",
     "levels.json: bands[0] (levels 1 to 4): listPlatformConfiguration is empty; give the band "
     "at least one platform group"},
    {"MisspelledField", R"([{"op": "add", "path": "/bands/0/minLevle", "value": 1}])",
     "levels.json: bands[0] (levels 1 to 4): minLevle is not a field of this entry; check its "
     "spelling (notes go in fields that start with \"_\")"},
    {"BadColour",
     R"([{"op": "replace", "path": "/bands/0/backgroundTopColor", "value": "#12345"}])",
     "levels.json: bands[0] (levels 1 to 4): backgroundTopColor \"#12345\" is not a colour; write "
     "\"#RRGGBB\", \"#RRGGBBAA\" or an array of three or four numbers from 0 to 1"},
    {"ColourChannelAboveOne",
     R"([{"op": "replace", "path": "/bands/1/backgroundBottomColor", "value": [1, 2, 0]}])",
     "levels.json: bands[1] (levels 5 and up): backgroundBottomColor [1,2,0] is not a colour; "
     "write \"#RRGGBB\", \"#RRGGBBAA\" or an array of three or four numbers from 0 to 1"},
    {"OpenEndMisspelled", R"([{"op": "replace", "path": "/bands/1/maxLevel", "value": "forever"}])",
     "levels.json: bands[1]: maxLevel \"forever\" is not a level; use a whole number, or \"max\" "
     "for a band that plays on for good"},
    {"MusicNotAName", R"([{"op": "replace", "path": "/bands/1/backgroundMusicClip", "value": 3}])",
     "levels.json: bands[1] (levels 5 and up): backgroundMusicClip must be a string, not a whole "
     "number"},
    {"NoBandList", R"([{"op": "remove", "path": "/bands"}])",
     "levels.json: bands is missing; add it (an array of level bands)"},
    {"GroupOfTwoBillionPlatforms",
     R"([{"op": "replace", "path": "/bands/0/listPlatformConfiguration/0/maxPlatformAmount",
          "value": 2000000000}])",
     "levels.json: bands[0] (levels 1 to 4): listPlatformConfiguration[0].maxPlatformAmount "
     "2000000000 is out of range; use a whole number from 0 to 200"},
    {"PlanLongerThanALevelMayBe", R"([
          {"op": "add", "path": "/bands/1/listPlatformConfiguration/-", "value": {"minPlatformAmount": 150, "maxPlatformAmount": 200, "platformCreationType": "WAVE", "listPlatformSize": ["SMALL"], "listObstacleType": [], "listObstacleAmountConfiguration": []}},
          {"op": "add", "path": "/bands/1/listPlatformConfiguration/-", "value": {"minPlatformAmount": 150, "maxPlatformAmount": 200, "platformCreationType": "WAVE", "listPlatformSize": ["SMALL"], "listObstacleType": [], "listObstacleAmountConfiguration": []}},
          {"op": "add", "path": "/bands/1/listPlatformConfiguration/-", "value": {"minPlatformAmount": 150, "maxPlatformAmount": 200, "platformCreationType": "WAVE", "listPlatformSize": ["SMALL"], "listObstacleType": [], "listObstacleAmountConfiguration": []}},
          {"op": "add", "path": "/bands/1/listPlatformConfiguration/-", "value": {"minPlatformAmount": 150, "maxPlatformAmount": 200, "platformCreationType": "WAVE", "listPlatformSize": ["SMALL"], "listObstacleType": [], "listObstacleAmountConfiguration": []}},
          {"op": "add", "path": "/bands/1/listPlatformConfiguration/-", "value": {"minPlatformAmount": 150, "maxPlatformAmount": 200, "platformCreationType": "WAVE", "listPlatformSize": ["SMALL"], "listObstacleType": [], "listObstacleAmountConfiguration": []}},
          {"op": "add", "path": "/bands/1/listPlatformConfiguration/-", "value": {"minPlatformAmount": 150, "maxPlatformAmount": 200, "platformCreationType": "WAVE", "listPlatformSize": ["SMALL"], "listObstacleType": [], "listObstacleAmountConfiguration": []}}])",
     "levels.json: bands[1] (levels 5 and up): listPlatformConfiguration can plan 1202 platforms "
     "for one level, which is out of range; its groups may draw at most 1000 together"},
    {"PlanThatCanBeEmpty",
     R"([{"op": "replace", "path": "/bands/1/listPlatformConfiguration/0/minPlatformAmount",
          "value": 0}])",
     "levels.json: bands[1] (levels 5 and up): listPlatformConfiguration can plan a level "
     "without a single platform, as every group may draw 0; give at least one group a "
     "minPlatformAmount of 1 or more"},
    {"AMillionObstaclesOnAPlatform",
     R"([{"op": "replace",
          "path": "/bands/0/listPlatformConfiguration/0/listObstacleAmountConfiguration/0/obstacleAmount",
          "value": 1000000}])",
     "levels.json: bands[0] (levels 1 to 4): "
     "listPlatformConfiguration[0].listObstacleAmountConfiguration[0].obstacleAmount 1000000 is "
     "out of range; use a whole number from 0 to 8"},
    {"RowWeightOfTenToTheThirty",
     R"([{"op": "replace",
          "path": "/bands/0/listPlatformConfiguration/0/listObstacleAmountConfiguration/1/frequency",
          "value": 1e30}])",
     "levels.json: bands[0] (levels 1 to 4): "
     "listPlatformConfiguration[0].listObstacleAmountConfiguration[1].frequency 1e+30 is out of "
     "range; use a number from 0 to 1000"},
    {"SpeedNearTwoToTheThirtyOne",
     R"([{"op": "replace", "path": "/bands/0/maxPlayerMovementSpeed", "value": 2147483647}])",
     "levels.json: bands[0] (levels 1 to 4): maxPlayerMovementSpeed 2147483647 is out of range; "
     "use a whole number from 1 to 200"},
    {"JumpOfAMillionPoints",
     R"([{"op": "replace", "path": "/bands/1/maxPlayerJumpingPoints", "value": 1000000}])",
     "levels.json: bands[1] (levels 5 and up): maxPlayerJumpingPoints 1000000 is out of range; "
     "use a whole number from 1 to 600"},
    {"CoinsByTheThousand",
     R"([{"op": "replace", "path": "/bands/0/maxCoinItemAmount", "value": 1000}])",
     "levels.json: bands[0] (levels 1 to 4): maxCoinItemAmount 1000 is out of range; use a whole "
     "number from 0 to 100"},
    {"WholeNumberTooLongForAnyInteger",
     R"([{"op": "replace", "path": "/bands/1/minPlayerJumpingPoints", "value": 1e30}])",
     "levels.json: bands[1] (levels 5 and up): minPlayerJumpingPoints 1e+30 is out of range; use "
     "a whole number from -2147483648 to 2147483647"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BrokenLevelDataTest, testing::ValuesIn(kLevelBrokenCases),
                         [](const testing::TestParamInfo<LevelBrokenCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

TEST(LevelDataLoaderTest, RowWeightsAboveOneAreKept) {
  const auto result = ParseWithPatch(R"([
    {"op": "replace",
     "path": "/bands/0/listPlatformConfiguration/0/listObstacleAmountConfiguration/0/frequency",
     "value": 3},
    {"op": "replace",
     "path": "/bands/0/listPlatformConfiguration/0/listObstacleAmountConfiguration/1/frequency",
     "value": 0}])");
  ASSERT_THAT(result.problems, ElementsAre());
  const auto& rows =
      *(*result.value)[0].ListPlatformConfiguration()->front().ListObstacleAmountConfiguration();
  EXPECT_FLOAT_EQ(rows[0].Frequency(), 3.0F);
  EXPECT_FLOAT_EQ(rows[1].Frequency(), 0.0F);
}

TEST(LevelDataLoaderTest, ListsEveryProblemOfTheFileInOnePass) {
  const auto result = ParseWithPatch(R"([
    {"op": "replace", "path": "/bands/0/platformType", "value": "TEAL"},
    {"op": "replace", "path": "/bands/1/shieldItemFrequency", "value": 2}])");
  EXPECT_THAT(result.problems, SizeIs(2));
}

TEST(LevelDataLoaderTest, ABrokenRangeStillHasItsOtherFieldsChecked) {
  const auto result = ParseWithPatch(R"([
    {"op": "replace", "path": "/bands/0/maxLevel", "value": 1},
    {"op": "replace", "path": "/bands/0/platformType", "value": "TEAL"}])");
  ASSERT_THAT(result.problems, SizeIs(2));
  EXPECT_THAT(result.problems[1], HasSubstr("levels.json: bands[0]: platformType \"TEAL\""));
}

struct DuplicateKeyCase {
  const char* name;
  const char* once;   // text of the sound bands
  const char* twice;  // the same with a key given again
  const char* problem;
};

void PrintTo(const DuplicateKeyCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class DuplicateKeyTest : public testing::TestWithParam<DuplicateKeyCase> {};

TEST_P(DuplicateKeyTest, IsRefusedWithTheKeyItsPlaceAndTheFile) {
  std::string text(kTwoBands);
  const std::size_t at = text.find(GetParam().once);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::string_view(GetParam().once).size(), GetParam().twice);
  const auto result = ParseLevelData(text, "levels.json");
  EXPECT_THAT(result.problems, ElementsAre(GetParam().problem));
  EXPECT_FALSE(result.value.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateKeyTest,
    testing::Values(
        DuplicateKeyCase{"InABand", R"("minLevel": 5,)", R"("minLevel": 5, "minLevel": 6,)",
                         "levels.json: bands[1].minLevel is given twice in the same entry; keep "
                         "one of them"},
        DuplicateKeyCase{"InAGroup", R"("minPlatformAmount": 8,)",
                         R"("minPlatformAmount": 8, "minPlatformAmount": 80,)",
                         "levels.json: bands[1].listPlatformConfiguration[0].minPlatformAmount is "
                         "given twice in the same entry; keep one of them"},
        DuplicateKeyCase{"AtTheTop", R"("_about": "notes are ignored",)",
                         R"("bands": [], "_about": "notes are ignored",)",
                         "levels.json: bands is given twice in the same entry; keep one of them"}),
    [](const testing::TestParamInfo<DuplicateKeyCase>& testCase) {
      return std::string(testCase.param.name);
    });

TEST(LevelDataLoaderTest, TextThatIsNotJsonGivesOneLineWithThePlaceOfTheError) {
  const auto result = ParseLevelData("{\"bands\": [\n  {\"minLevel\": 1,,}\n]}", "levels.json");
  ASSERT_THAT(result.problems, SizeIs(1));
  EXPECT_THAT(result.problems[0], HasSubstr("levels.json: is not valid JSON ("));
  EXPECT_THAT(result.problems[0], HasSubstr("line 2"));
  EXPECT_THAT(result.problems[0], HasSubstr("fix the syntax"));
}

TEST(LevelDataLoaderTest, ADocumentThatIsNotAnObjectIsNamedAsSuch) {
  const auto result = ParseLevelData("[1, 2]", "levels.json");
  EXPECT_THAT(result.problems, ElementsAre("levels.json: must be an object ({...}), not an array"));
}

TEST(LevelDataLoaderTest, AMissingFileGivesOneLineNamingIt) {
  const auto result = LoadLevelData("/nonexistent/skyhop/levels.json");
  EXPECT_THAT(result.problems,
              ElementsAre("/nonexistent/skyhop/levels.json: is missing or not a file; restore it "
                          "from a fresh copy of the game"));
}

}  // namespace
}  // namespace skyhop
