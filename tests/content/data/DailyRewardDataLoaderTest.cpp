#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/data/DailyRewardDataLoader.h"

namespace skyhop {
namespace {

using testing::ElementsAre;

constexpr std::string_view kDays = R"({"days": {
  "DAY_1": 10, "DAY_2": 20, "DAY_3": 30, "DAY_4": 40, "DAY_5": 50,
  "DAY_6": 60, "DAY_7": 70, "DAY_8": 80, "DAY_9": 900
}})";

TEST(DailyRewardDataLoaderTest, ReadsTheNineDaysInDayOrder) {
  const auto result = ParseDailyRewardData(kDays, "daily_rewards.json");
  ASSERT_THAT(result.problems, ElementsAre());
  ASSERT_EQ(result.value->size(), 9U);
  EXPECT_EQ(result.value->front().DayType(), DayType::DAY_1);
  EXPECT_EQ(result.value->front().CoinAmount(), 10);
  EXPECT_EQ(result.value->back().DayType(), DayType::DAY_9);
  EXPECT_EQ(result.value->back().CoinAmount(), 900);
}

struct RewardBrokenCase {
  const char* name;
  const char* patch;
  const char* problem;
};

void PrintTo(const RewardBrokenCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class BrokenDailyRewardDataTest : public testing::TestWithParam<RewardBrokenCase> {};

TEST_P(BrokenDailyRewardDataTest, GivesOneLineNamingTheFileAndTheDay) {
  const nlohmann::json broken =
      nlohmann::json::parse(kDays).patch(nlohmann::json::parse(GetParam().patch));
  const auto result = ParseDailyRewardData(broken.dump(), "daily_rewards.json");
  EXPECT_THAT(result.problems, ElementsAre(GetParam().problem));
  EXPECT_FALSE(result.value.has_value());
}

const RewardBrokenCase kRewardBrokenCases[] = {
    {"MissingDay", R"([{"op": "remove", "path": "/days/DAY_4"}])",
     "daily_rewards.json: days.DAY_4 is missing; add it (a whole number)"},
    {"TenthDay", R"([{"op": "add", "path": "/days/DAY_10", "value": 1000}])",
     "daily_rewards.json: days.DAY_10 is not a field of this entry; check its spelling (notes go "
     "in fields that start with \"_\")"},
    {"NothingGiven", R"([{"op": "replace", "path": "/days/DAY_1", "value": 0}])",
     "daily_rewards.json: days.DAY_1 0 coins is no reward; give 1 or more"},
    {"TypingSlip", R"([{"op": "replace", "path": "/days/DAY_9", "value": 9000000}])",
     "daily_rewards.json: days.DAY_9 9000000 is out of range; use a whole number from 1 to "
     "100000"},
    {"Fraction", R"([{"op": "replace", "path": "/days/DAY_2", "value": 20.5}])",
     "daily_rewards.json: days.DAY_2 must be a whole number, not a number with a fraction"},
    {"PaysLessLater", R"([{"op": "replace", "path": "/days/DAY_6", "value": 45}])",
     "daily_rewards.json: days.DAY_6 45 is less than DAY_5's 50; a longer streak must pay at "
     "least as much"},
    {"DaysAsList", R"([{"op": "replace", "path": "/days", "value": [10, 20]}])",
     "daily_rewards.json: days must be an object ({...}), not an array"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BrokenDailyRewardDataTest, testing::ValuesIn(kRewardBrokenCases),
                         [](const testing::TestParamInfo<RewardBrokenCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace skyhop
