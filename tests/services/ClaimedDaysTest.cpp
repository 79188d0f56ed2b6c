/*
 * Exercises a set of day numbers kept as runs of consecutive days, along with its text form. Days
 * go in through Add, which joins neighbours into one run; Text writes the runs as "first
 * day+length" and Parse reads them back. Parse accepts only text with ordered, separate runs and
 * refuses the rest as a whole, so a damaged save yields no days instead of wrong ones.
 */
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/ClaimedDays.h"

namespace skyhop {
namespace {

using Run = ClaimedDays::Run;

struct AddCase {
  const char* name;
  std::vector<std::int32_t> days;  // added in this order
  std::string text;
};

void PrintTo(const AddCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class ClaimedDaysAddTest : public testing::TestWithParam<AddCase> {};

// Beyond the expected text, each added day must be found again, and parsing the text must give
// back the same runs.
TEST_P(ClaimedDaysAddTest, KeepsRunsOfConsecutiveDaysInOrder) {
  ClaimedDays days;
  for (const std::int32_t day : GetParam().days) {
    days.Add(day);
  }
  EXPECT_EQ(days.Text(), GetParam().text);
  for (const std::int32_t day : GetParam().days) {
    EXPECT_TRUE(days.Contains(day)) << day;
  }
  const std::optional<ClaimedDays> again = ClaimedDays::Parse(days.Text());
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->Runs(), days.Runs());
}

// "20500+3" stands for days 20500, 20501 and 20502. FillingTheGap adds the middle day last, so one
// Add has to join two runs. The lowest integer is written as -2147483647 - 1 because 2147483648
// does not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, ClaimedDaysAddTest,
                         testing::Values(AddCase{"None", {}, ""},
                                         AddCase{"One", {20500}, "20500+1"},
                                         AddCase{"DayAfterDay", {20500, 20501, 20502}, "20500+3"},
                                         AddCase{"WithAGap", {20500, 20502}, "20500+1 20502+1"},
                                         AddCase{"FillingTheGap", {20500, 20502, 20501}, "20500+3"},
                                         AddCase{"TheDayBefore", {20500, 20499}, "20499+2"},
                                         AddCase{"TwiceOver", {20500, 20500}, "20500+1"},
                                         AddCase{"EarlierApart", {20500, 20400}, "20400+1 20500+1"},
                                         AddCase{"BeforeTheEpoch", {-3, -2, 0}, "-3+2 0+1"},
                                         AddCase{"IntegerEnds",
                                                 {-2147483647 - 1, 2147483647},
                                                 "-2147483648+1 2147483647+1"}),
                         [](const testing::TestParamInfo<AddCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(ClaimedDaysTest, DaysBesideTheRunsAreNotClaimed) {
  ClaimedDays days;
  days.Add(20500);
  days.Add(20501);
  EXPECT_FALSE(days.Contains(20499));
  EXPECT_FALSE(days.Contains(20502));
}

TEST(ClaimedDaysTest, AltogetherTooManyRunsLetTheOldestGo) {
  ClaimedDays days;
  for (std::size_t i = 0; i <= ClaimedDays::kMostRuns; ++i) {
    // Steps of two keep the days from touching, so each makes its own run. The loop adds one more
    // than the limit, and only 20000, the earliest, gives way.
    days.Add(static_cast<std::int32_t>(20000 + 2 * i));
  }
  EXPECT_EQ(days.Runs().size(), ClaimedDays::kMostRuns);
  EXPECT_FALSE(days.Contains(20000));
  EXPECT_TRUE(days.Contains(20002));
}

class ClaimedDaysBadTextTest : public testing::TestWithParam<const char*> {};

TEST_P(ClaimedDaysBadTextTest, IsNotReadAsDays) {
  EXPECT_FALSE(ClaimedDays::Parse(GetParam()).has_value()) << GetParam();
}

// The last entries are well formed but break a rule: runs out of order, overlapping, touching
// (20500+1 20501+1 should be 20500+2), or reaching past the largest 32-bit day.
INSTANTIATE_TEST_SUITE_P(Texts, ClaimedDaysBadTextTest,
                         testing::Values("garbage", "20500", "20500+", "20500+0", "20500+-1",
                                         "20500+1,20502+1", "20500+1  20502+1", "20500+1 ",
                                         "20502+1 20500+1", "20500+2 20501+1", "20500+1 20501+1",
                                         "2147483647+2", "99999999999+1"));

}  // namespace
}  // namespace skyhop
