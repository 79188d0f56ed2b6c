#include "services/DailyRewardStreak.h"

#include <algorithm>

#include "engine/store/KeyValueStore.h"
#include "services/StoreKeys.h"

namespace skyhop {

DailyRewardStreak::Standing DailyRewardStreak::StandingOn(std::int32_t today) {
  if (!store_.HasKey(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY)) {
    return {};
  }
  const std::int32_t lastClaim = store_.GetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY);
  // An altered save may hold any number; it still names one of the nine days.
  const int lastIndex =
      std::clamp(store_.GetInt(StoreKeys::PPK_DAILY_REWARD_STREAK_DAY, 1), 1, kDays) - 1;
  if (lastClaim > today) {
    store_.SetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY, today);
  }
  // Widened: day numbers from an altered save may sit at the ends of the integer range.
  const std::int64_t daysSince = static_cast<std::int64_t>(today) - lastClaim;
  if (daysSince <= 0) {
    return {lastIndex, false};
  }
  if (daysSince == 1) {
    return {(lastIndex + 1) % kDays, true};
  }
  return {0, true};
}

std::optional<int> DailyRewardStreak::Claim(std::int32_t today) {
  const Standing standing = StandingOn(today);
  if (!standing.claimable) {
    return std::nullopt;
  }
  store_.SetInt(StoreKeys::PPK_DAILY_REWARD_LAST_CLAIM_DAY, today);
  store_.SetInt(StoreKeys::PPK_DAILY_REWARD_STREAK_DAY, standing.dayIndex + 1);
  return standing.dayIndex;
}

}  // namespace skyhop
