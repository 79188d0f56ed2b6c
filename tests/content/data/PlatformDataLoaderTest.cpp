#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/data/PlatformDataLoader.h"

namespace skyhop {
namespace {

using testing::ElementsAre;

constexpr std::string_view kSizes = R"({"sizes": {
  "SMALL": {"length": 12, "itemSlotsPerSide": 2},
  "NORMAL": {"length": 14.5, "itemSlotsPerSide": 3},
  "MEDIUM": {"length": 17, "itemSlotsPerSide": 4},
  "BIG": {"length": 20, "itemSlotsPerSide": 5},
  "HUGE": {"length": 26, "itemSlotsPerSide": 6}
}})";

TEST(PlatformDataLoaderTest, ReadsTheLengthAndSlotsOfEverySize) {
  const auto result = ParsePlatformData(kSizes, "platforms.json");
  ASSERT_THAT(result.problems, ElementsAre());
  EXPECT_FLOAT_EQ(result.value->Length(PlatformSize::NORMAL), 14.5F);
  EXPECT_EQ(result.value->ItemSlotsPerSide(PlatformSize::HUGE), 6);
  EXPECT_EQ(result.value->ItemSlotCount(PlatformSize::SMALL), 5);
}

struct PlatformBrokenCase {
  const char* name;
  const char* patch;
  const char* problem;
};

void PrintTo(const PlatformBrokenCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class BrokenPlatformDataTest : public testing::TestWithParam<PlatformBrokenCase> {};

TEST_P(BrokenPlatformDataTest, GivesOneLineNamingTheFileAndTheField) {
  const nlohmann::json broken =
      nlohmann::json::parse(kSizes).patch(nlohmann::json::parse(GetParam().patch));
  const auto result = ParsePlatformData(broken.dump(), "platforms.json");
  EXPECT_THAT(result.problems, ElementsAre(GetParam().problem));
}

const PlatformBrokenCase kPlatformBrokenCases[] = {
    {"MissingSize", R"([{"op": "remove", "path": "/sizes/BIG"}])",
     "platforms.json: sizes.BIG is missing; add it (an object with length and itemSlotsPerSide)"},
    {"UnknownSize", R"([{"op": "add", "path": "/sizes/GIANT", "value": {}}])",
     "platforms.json: sizes.GIANT is not a field of this entry; check its spelling (notes go in "
     "fields that start with \"_\")"},
    {"SlotsThatAreNotTheGames",
     R"([{"op": "replace", "path": "/sizes/MEDIUM/itemSlotsPerSide", "value": 3}])",
     "platforms.json: sizes.MEDIUM.itemSlotsPerSide 3 does not match the game, which puts 4 item "
     "slots on each side of a MEDIUM platform; write 4"},
    {"TooShortForItsSlots", R"([{"op": "replace", "path": "/sizes/SMALL/length", "value": 4}])",
     "platforms.json: sizes.SMALL.length 4 is too short for 5 item slots one unit apart; make it "
     "at least 5"},
    {"SizesOutOfOrder", R"([{"op": "replace", "path": "/sizes/BIG/length", "value": 16}])",
     "platforms.json: sizes.BIG.length must be longer than MEDIUM.length (17); sizes grow from "
     "SMALL to HUGE"},
    {"LengthAsText", R"([{"op": "replace", "path": "/sizes/HUGE/length", "value": "long"}])",
     "platforms.json: sizes.HUGE.length must be a number, not a string"},
    {"LengthOfTenToTheThirty",
     R"([{"op": "replace", "path": "/sizes/HUGE/length", "value": 1e30}])",
     "platforms.json: sizes.HUGE.length 1e+30 is out of range; use a number from 13 to 200"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BrokenPlatformDataTest, testing::ValuesIn(kPlatformBrokenCases),
                         [](const testing::TestParamInfo<PlatformBrokenCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

}  // namespace
}  // namespace skyhop
