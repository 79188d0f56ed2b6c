#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/data/CharacterDataLoader.h"

namespace skyhop {
namespace {

using testing::ElementsAre;

constexpr std::string_view kRoster = R"({
  "lockedColor": "#202040", "unlockedColor": "#FFFFFF",
  "characters": [
    {"name": "Cube", "price": 0, "parts": [
      {"shape": "ROUNDED_BOX", "size": [0.9, 0.9, 0.9], "color": "#FF9900"},
      {"shape": "SPHERE", "size": [0.1, 0.1, 0.1], "offset": [0.2, 0.1, 0.45],
       "rotation": [0, 0, 15], "color": [0, 0, 0]}]},
    {"name": "Cone", "price": 300, "lockedColor": "#000000", "parts": [
      {"shape": "CONE", "size": [0.8, 1, 0.8], "color": "#33CC66"}]}
  ]})";

TEST(CharacterDataLoaderTest, ReadsTheRosterInOrderWithTheFileTintsAsDefaults) {
  const auto result = ParseCharacterData(kRoster, "characters.json");
  ASSERT_THAT(result.problems, ElementsAre());
  const auto& roster = *result.value;
  ASSERT_EQ(roster.size(), 2U);
  EXPECT_EQ(roster[0].name, "Cube");
  EXPECT_EQ(roster[1].price, 300);
  EXPECT_EQ(roster[0].lockedColor, (Color{32.0F / 255.0F, 32.0F / 255.0F, 64.0F / 255.0F, 1.0F}));
  EXPECT_EQ(roster[1].lockedColor, (Color{0.0F, 0.0F, 0.0F, 1.0F}));
  EXPECT_EQ(roster[1].unlockedColor, (Color{}));
  ASSERT_EQ(roster[0].parts.size(), 2U);
  EXPECT_EQ(roster[0].parts[1].shape, CharacterShape::SPHERE);
  EXPECT_EQ(roster[0].parts[1].offset, glm::vec3(0.2F, 0.1F, 0.45F));
  EXPECT_EQ(roster[0].parts[1].rotation, glm::vec3(0.0F, 0.0F, 15.0F));
  EXPECT_EQ(roster[0].parts[0].offset, glm::vec3(0.0F));
}

struct BrokenCase {
  const char* name;
  const char* patch;
  const char* problem;
};

void PrintTo(const BrokenCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class BrokenCharacterDataTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCharacterDataTest, GivesOneLineNamingTheFileTheCharacterAndTheField) {
  const nlohmann::json broken =
      nlohmann::json::parse(kRoster).patch(nlohmann::json::parse(GetParam().patch));
  const auto result = ParseCharacterData(broken.dump(), "characters.json");
  EXPECT_THAT(result.problems, ElementsAre(GetParam().problem));
  EXPECT_FALSE(result.value.has_value());
}

const BrokenCase kBrokenCases[] = {
    {"DuplicateName", R"([{"op": "replace", "path": "/characters/1/name", "value": "Cube"}])",
     "characters.json: characters[1] (Cube): name \"Cube\" is used by an earlier character; the "
     "two would share one unlocked flag, so rename one"},
    {"NameIsAGameKey",
     R"([{"op": "replace", "path": "/characters/1/name", "value": "TALVERO_TOTAL_COINS"}])",
     "characters.json: characters[1] (TALVERO_TOTAL_COINS): name \"TALVERO_TOTAL_COINS\" is one "
     "of the game's own save keys; rename it"},
    {"FirstNotFree", R"([{"op": "replace", "path": "/characters/0/price", "value": 50}])",
     "characters.json: characters[0] (Cube): price 50 leaves a new player with a locked "
     "character; make the first character free (0)"},
    {"NegativePrice", R"([{"op": "replace", "path": "/characters/1/price", "value": -5}])",
     "characters.json: characters[1] (Cone): price -5 is below 0; use 0 for a free character"},
    {"UnknownShape",
     R"([{"op": "replace", "path": "/characters/1/parts/0/shape", "value": "PYRAMID"}])",
     "characters.json: characters[1] (Cone): parts[0].shape \"PYRAMID\" is not a part shape; use "
     "BOX, ROUNDED_BOX, CYLINDER, CONE, SPHERE or TORUS"},
    {"FlatPart", R"([{"op": "replace", "path": "/characters/0/parts/0/size", "value": [1, 0, 1]}])",
     "characters.json: characters[0] (Cube): parts[0].size [1,0,1] must be above 0 on every axis "
     "(world units)"},
    {"TwoNumberOffset",
     R"([{"op": "replace", "path": "/characters/0/parts/1/offset", "value": [1, 2]}])",
     "characters.json: characters[0] (Cube): parts[1].offset [1,2] is not three numbers; write "
     "[x, y, z]"},
    {"NoParts", R"([{"op": "replace", "path": "/characters/1/parts", "value": []}])",
     "characters.json: characters[1] (Cone): parts is empty; give the character at least one "
     "part"},
    {"NoCharacters", R"([{"op": "replace", "path": "/characters", "value": []}])",
     "characters.json: characters is empty; give the game at least one (free) character"},
    {"MissingColour", R"([{"op": "remove", "path": "/characters/1/parts/0/color"}])",
     "characters.json: characters[1] (Cone): parts[0].color is missing; add it (a colour such as "
     "\"#88CCFF\")"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BrokenCharacterDataTest, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

}  // namespace
}  // namespace skyhop
