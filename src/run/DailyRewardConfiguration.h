#pragma once

#include "common/SharedEnums.h"

namespace skyhop {

// The coins a daily reward of one day would give. Kept for the shape of the level data; nothing
// in the game reads it.
class DailyRewardConfiguration {
 public:
  DailyRewardConfiguration() = default;
  DailyRewardConfiguration(skyhop::DayType day, int coins) : dayType(day), coinAmount(coins) {}

  // The day the reward belongs to.
  skyhop::DayType DayType() const { return dayType; }
  // The coins given on that day.
  int CoinAmount() const { return coinAmount; }

 private:
  skyhop::DayType dayType = skyhop::DayType::DAY_1;
  int coinAmount = 0;
};

}  // namespace skyhop
