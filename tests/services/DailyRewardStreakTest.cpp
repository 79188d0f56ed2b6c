#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/TempFolder.h"
#include "services/DailyRewardStreak.h"
#include "services/StoreKeys.h"

namespace skyhop {
namespace {

using Standing = DailyRewardStreak::Standing;
constexpr std::int32_t kDay = 20500;

struct StreakCase {
  const char* name;
  std::optional<std::int32_t> lastClaim;  // nothing: never claimed
  int streakDay;                          // the stored day (1 to 9) of that claim
  std::int32_t today;
  Standing standing;
  std::optional<int> claimed;
  std::int32_t storedDayAfter;
  int storedStreakDayAfter;
};

void PrintTo(const StreakCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class DailyRewardStreakTest : public testing::TestWithParam<StreakCase> {
 protected:
  DailyRewardStreakTest() {
    if (GetParam().lastClaim) {
      store.SetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY, *GetParam().lastClaim);
      store.SetInt(StoreKeys::PPK_DAILY_REWARD_STREAK_DAY, GetParam().streakDay);
    }
  }
  KeyValueStore store{""};
  DailyRewardStreak streak{store};
};

TEST_P(DailyRewardStreakTest, StandsAndClaimsByTheCalendarDay) {
  const StreakCase& c = GetParam();
  EXPECT_EQ(streak.StandingOn(c.today), c.standing);
  EXPECT_EQ(streak.Claim(c.today), c.claimed);
  EXPECT_EQ(store.GetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY, -1), c.storedDayAfter);
  EXPECT_EQ(store.GetInt(StoreKeys::PPK_DAILY_REWARD_STREAK_DAY, -1), c.storedStreakDayAfter);
  // Whatever happened, today's claim is made now and a second one gives nothing.
  EXPECT_FALSE(streak.StandingOn(c.today).claimable);
  EXPECT_EQ(streak.Claim(c.today), std::nullopt);
}

const StreakCase kCases[] = {
    {"FirstClaim", std::nullopt, 0, kDay, {0, true}, 0, kDay, 1},
    {"NextDay", kDay, 3, kDay + 1, {3, true}, 3, kDay + 1, 4},
    {"SameDay", kDay, 3, kDay, {2, false}, std::nullopt, kDay, 3},
    {"MissedADay", kDay, 5, kDay + 2, {0, true}, 0, kDay + 2, 1},
    {"MissedAYear", kDay, 5, kDay + 365, {0, true}, 0, kDay + 365, 1},
    {"AfterDayNine", kDay, 9, kDay + 1, {0, true}, 0, kDay + 1, 1},
    {"DayEightToNine", kDay, 8, kDay + 1, {8, true}, 8, kDay + 1, 9},
    {"ClockSetBack", kDay, 4, kDay - 3, {3, false}, std::nullopt, kDay - 3, 4},
    {"ClockSetFarBack", kDay, 4, 0, {3, false}, std::nullopt, 0, 4},
    {"AlteredStreakDay", kDay, 42, kDay + 1, {0, true}, 0, kDay + 1, 1},
    {"AlteredLastClaim", -2147483647 - 1, 2, kDay, {0, true}, 0, kDay, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, DailyRewardStreakTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StreakCase>& param) {
                           return std::string(param.param.name);
                         });

// The clock set back counts as today's claim, and the day after goes on with the streak rather
// than waiting for the calendar to catch up with the future date.
TEST(DailyRewardStreakClockTest, AfterAClockSetBackTheNextDayGoesOnWithTheStreak) {
  KeyValueStore store("");
  DailyRewardStreak streak(store);
  ASSERT_EQ(streak.Claim(kDay + 400), 0);
  EXPECT_EQ(streak.Claim(kDay), std::nullopt);
  EXPECT_EQ(streak.StandingOn(kDay + 1), (Standing{1, true}));
}

// However the clock moves, a day claimed once pays no second time, and the days after the
// latest claim still go on with the streak.
TEST(DailyRewardStreakClockTest, ADayClaimedOnceIsNeverClaimedAgain) {
  KeyValueStore store("");
  DailyRewardStreak streak(store);
  for (int day = 0; day < 3; ++day) {
    ASSERT_EQ(streak.Claim(kDay + day), day);
  }
  for (const std::int32_t back : {kDay - 1, kDay - 5, kDay - 400}) {
    EXPECT_EQ(streak.Claim(back), std::nullopt) << back;
    for (int day = 0; day < 3; ++day) {
      EXPECT_EQ(streak.Claim(kDay + day), std::nullopt) << back << " then " << kDay + day;
      EXPECT_FALSE(streak.StandingOn(kDay + day).claimable);
    }
  }
  EXPECT_EQ(streak.Claim(kDay + 3), 3);
}

// The days were not kept before: such a save knows its last claim, and an altered list is said
// once and falls back to it.
TEST(DailyRewardStreakStoreTest, AnOlderOrAlteredSaveStillRefusesItsLastClaimsDay) {
  for (const char* text : {static_cast<const char*>(nullptr), "", "garbage", "20500+0"}) {
    KeyValueStore store("");
    store.SetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY, kDay);
    store.SetInt(StoreKeys::PPK_DAILY_REWARD_STREAK_DAY, 2);
    if (text != nullptr) {
      store.SetString(StoreKeys::PPK_DAILY_REWARD_CLAIMED_DAYS, text);
    }
    const LogSink log;
    DailyRewardStreak streak(store);
    EXPECT_EQ(streak.Claim(kDay - 1), std::nullopt);
    EXPECT_EQ(streak.Claim(kDay), std::nullopt) << (text ? text : "absent");
    EXPECT_EQ(streak.Claim(kDay + 1), 2);
    const bool altered = text != nullptr && *text != '\0';
    EXPECT_EQ(log.CountContaining("claimed days"), altered ? 1U : 0U) << log.Text();
  }
}

TEST(DailyRewardStreakStoreTest, TheClaimSurvivesARestart) {
  const testing_support::TempFolder folder;
  {
    KeyValueStore store(folder.Path());
    DailyRewardStreak streak(store);
    ASSERT_EQ(streak.Claim(kDay), 0);
    ASSERT_EQ(streak.Claim(kDay + 1), 1);
  }
  KeyValueStore store(folder.Path());
  DailyRewardStreak streak(store);
  EXPECT_EQ(streak.StandingOn(kDay + 1), (Standing{1, false}));
  EXPECT_EQ(streak.StandingOn(kDay + 2), (Standing{2, true}));
}

}  // namespace
}  // namespace skyhop
