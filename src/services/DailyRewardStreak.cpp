#include "services/DailyRewardStreak.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "services/ClaimedDays.h"
#include "services/StoreKeys.h"

namespace skyhop {

namespace {
// The days claimed so far. A save from before they were kept knows only the last claim; an
// altered one is said once and replaced by that.
ClaimedDays ReadClaimedDays(KeyValueStore& store, std::int32_t lastClaim) {
  const char* key = StoreKeys::PPK_DAILY_REWARD_CLAIMED_DAYS;
  if (store.HasKey(key)) {
    const std::string text = store.GetString(key);
    if (std::optional<ClaimedDays> days = ClaimedDays::Parse(text)) {
      // The last claim's day counts whatever the list says, and is kept before any re-dating.
      days->Add(lastClaim);
      if (const std::string kept = days->Text(); kept != text) {
        store.SetString(key, kept);
      }
      return *days;
    }
    LogError("the daily reward's claimed days in the save (" + std::string(key) + " = '" + text +
             "') cannot be read; keeping only the last claim's day, nothing else is lost");
  }
  ClaimedDays days;
  days.Add(lastClaim);
  store.SetString(key, days.Text());
  return days;
}
}  // namespace

DailyRewardStreak::Standing DailyRewardStreak::StandingOn(std::int32_t today) {
  if (!store_.HasKey(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY)) {
    return {};
  }
  const std::int32_t lastClaim = store_.GetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY);
  // An altered save may hold any number; it still names one of the nine days.
  const int lastIndex =
      std::clamp(store_.GetInt(StoreKeys::PPK_DAILY_REWARD_STREAK_DAY, 1), 1, kDays) - 1;
  const ClaimedDays claimed = ReadClaimedDays(store_, lastClaim);
  if (lastClaim > today) {
    store_.SetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY, today);
  }
  // Widened: day numbers from an altered save may sit at the ends of the integer range.
  const std::int64_t daysSince = static_cast<std::int64_t>(today) - lastClaim;
  // Re-dating lets the days after a clock set back be claimed, but never one claimed already.
  if (daysSince <= 0 || claimed.Contains(today)) {
    return {lastIndex, false};
  }
  const bool yesterdayCounts =
      daysSince == 1 || (daysSince > 1 && claimed.Contains(static_cast<std::int32_t>(today - 1)));
  if (yesterdayCounts) {
    return {(lastIndex + 1) % kDays, true};
  }
  return {0, true};
}

std::optional<int> DailyRewardStreak::Claim(std::int32_t today) {
  const Standing standing = StandingOn(today);
  if (!standing.claimable) {
    return std::nullopt;
  }
  ClaimedDays claimed =
      ReadClaimedDays(store_, store_.GetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY, today));
  claimed.Add(today);
  store_.SetString(StoreKeys::PPK_DAILY_REWARD_CLAIMED_DAYS, claimed.Text());
  store_.SetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY, today);
  store_.SetInt(StoreKeys::PPK_DAILY_REWARD_STREAK_DAY, standing.dayIndex + 1);
  return standing.dayIndex;
}

}  // namespace skyhop
