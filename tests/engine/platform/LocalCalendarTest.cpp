#include <optional>

#include <gtest/gtest.h>

#include "engine/platform/LocalCalendar.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

struct DateCase {
  const char* text;
  std::optional<std::int32_t> day;
};

class LocalCalendarDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(LocalCalendarDateTest, ReadsOnlyRealDates) {
  EXPECT_EQ(LocalCalendar::ParseDate(GetParam().text), GetParam().day) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Dates, LocalCalendarDateTest,
    testing::Values(DateCase{"1970-01-01", 0}, DateCase{"2026-01-01", 20454},
                    DateCase{"2024-02-29", 19782}, DateCase{"2023-02-29", std::nullopt},
                    DateCase{"2026-13-01", std::nullopt}, DateCase{"2026-00-10", std::nullopt},
                    DateCase{"1969-12-31", std::nullopt}, DateCase{"2026-1-01", std::nullopt},
                    DateCase{"2026-01-01x", std::nullopt}, DateCase{"+202-01-01", std::nullopt},
                    DateCase{"", std::nullopt}));

TEST(LocalCalendarTest, APinnedDayStaysUntilUnpinned) {
  LocalCalendar calendar;
  const std::int32_t wallClock = calendar.Today();
  calendar.Pin(12345);
  EXPECT_EQ(calendar.Today(), 12345);
  calendar.Pin(std::nullopt);
  EXPECT_GE(calendar.Today(), wallClock);
}

// Headless runs replay alike, whatever the date they run on.
TEST(LocalCalendarTest, AHeadlessEngineSeesTheFixedDayUnlessGivenOne) {
  EXPECT_EQ(Engine(EngineConfig{}).Calendar().Today(), EngineConfig::kHeadlessDay);
  EngineConfig pinned;
  pinned.today = 30000;
  EXPECT_EQ(Engine(pinned).Calendar().Today(), 30000);
}

}  // namespace
}  // namespace skyhop
