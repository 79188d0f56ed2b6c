#pragma once

namespace skyhop {

// The keys of everything the game keeps in the save store.
struct StoreKeys {
  static constexpr const char* PPK_SAVED_LEVEL = "TALVERO_SAVED_LEVEL";
  static constexpr const char* PPK_SAVED_USER_NAME = "TALVERO_SAVED_USERNAME";
  static constexpr const char* PPK_TOTAL_COINS = "TALVERO_TOTAL_COINS";
  static constexpr const char* PPK_SOUND = "TALVERO_SOUND";
  static constexpr const char* PPK_MUSIC = "TALVERO_MUSIC";
  static constexpr const char* PPK_SELECTED_CHARACTER = "TALVERO_CURRENT_CHARACTER_INDEX";
  static constexpr const char* PPK_IS_CLAIMED_LAST_REWARD = "TALVERO_IS_CLAIMED_LAST_REWARD";
  static constexpr const char* PPK_SAVED_DAY_TIME_OF_LATEST_REWARD =
      "TALVERO_SAVED_DAY_TIME_OF_LATEST_REWARD";
  static constexpr const char* PPK_SAVED_DAILY_REWARD_CONFIGURATION_INDEX =
      "TALVERO_SAVED_DAILY_REWARD_CONFIGURATION_INDEX";
  // The daily reward: the local calendar day of the last claim (days since 1970-01-01) and
  // which of the streak's days (1 to 9) it was.
  static constexpr const char* PPK_DAILY_REWARD_LAST_CLAIM_DAY =
      "SKYHOP_DAILY_REWARD_LAST_CLAIM_DAY";
  static constexpr const char* PPK_DAILY_REWARD_STREAK_DAY = "SKYHOP_DAILY_REWARD_STREAK_DAY";
  // Every day a daily reward was claimed on, whatever the clock said (see ClaimedDays).
  static constexpr const char* PPK_DAILY_REWARD_CLAIMED_DAYS = "SKYHOP_DAILY_REWARD_CLAIMED_DAYS";
  // 1 once the swipe hint of level 1 has seen its hops made; anything else means not yet.
  static constexpr const char* PPK_SWIPE_TAUGHT = "SKYHOP_SWIPE_TAUGHT";
  // 1 when a swipe hops as soon as the finger has travelled far enough; anything else waits for
  // the release.
  static constexpr const char* PPK_QUICK_SWIPE = "SKYHOP_QUICK_SWIPE";
};

}  // namespace skyhop
