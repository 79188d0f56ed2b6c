#pragma once

#include <cstdint>
#include <optional>

namespace skyhop {

class KeyValueStore;

// The daily reward's streak, kept in the save: one claim per local calendar day, and never a
// second one on a day claimed before, wherever the clock has been since. A claim on the day
// after the last one goes on to the next of the nine days; a missed day, or a claim after the
// ninth, starts again at the first.
class DailyRewardStreak {
 public:
  static constexpr int kDays = 9;

  // Where the streak stands on one day.
  struct Standing {
    int dayIndex = 0;       // today's day of the streak, from 0: to be claimed, or claimed today
    bool claimable = true;  // false once today's claim is made
    bool operator==(const Standing&) const = default;
  };

  explicit DailyRewardStreak(KeyValueStore& store) : store_(store) {}

  // Where the streak stands on `today`. A last claim dated after today (the clock was set back)
  // counts as today's and is re-dated to today: it gives no second claim, and a clock once set
  // far ahead does not hold the reward back for years.
  Standing StandingOn(std::int32_t today);
  // Makes today's claim and gives the day index claimed; nothing when today's is already made.
  std::optional<int> Claim(std::int32_t today);

 private:
  KeyValueStore& store_;
};

}  // namespace skyhop
