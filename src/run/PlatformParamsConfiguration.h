#pragma once

#include "common/SharedEnums.h"
#include "run/ObstacleAmountConfiguration.h"
#include "run/SharedList.h"

namespace skyhop {

// One platform of the level plan, filled in when the level starts: its lane pattern, size,
// items and obstacle tables. The two lists are the group's own list objects, not copies.
// A new record has everything at zero, false or null.
class PlatformParamsConfiguration {
 public:
  // Lane pattern of the platform's group.
  skyhop::PlatformCreationType PlatformCreationType() const { return platformCreationType; }
  // Size drawn for the platform.
  skyhop::PlatformSize PlatformSize() const { return platformSize; }
  // Coins to put on the platform.
  int CoinItemAmount() const { return coinItemAmount; }
  // Chance that the platform carries a magnet.
  float MagnetItemFrequency() const { return magnetItemFrequency; }
  // Chance that the platform carries a shield.
  float ShieldItemFrequency() const { return shieldItemFrequency; }
  // The group's weighted table of obstacle counts; null until set.
  const SharedList<ObstacleAmountConfiguration>& ListObstacleAmountConfig() const {
    return listObstacleAmountConfig;
  }
  // The group's obstacle kinds; null until set.
  const SharedList<ObstacleType>& ListObstacleType() const { return listObstacleType; }
  // True only for the very last platform of the plan.
  bool IsLastPlatform() const { return isLastPlatform; }

  // Stores the lane pattern.
  void SetPlatformCreationType(skyhop::PlatformCreationType value) { platformCreationType = value; }
  // Stores the size.
  void SetPlatformSize(skyhop::PlatformSize value) { platformSize = value; }
  // Stores the coin count.
  void SetCoinItemAmount(int value) { coinItemAmount = value; }
  // Stores the magnet chance.
  void SetMagnetItemFrequency(float value) { magnetItemFrequency = value; }
  // Stores the shield chance.
  void SetShieldItemFrequency(float value) { shieldItemFrequency = value; }
  // Shares the group's obstacle-count table.
  void SetListObstacleAmountConfig(SharedList<ObstacleAmountConfiguration> value) {
    listObstacleAmountConfig = std::move(value);
  }
  // Shares the group's obstacle kinds.
  void SetListObstacleType(SharedList<ObstacleType> value) { listObstacleType = std::move(value); }
  // Marks (or unmarks) the platform as the last of the plan.
  void SetLastPlatform(bool value) { isLastPlatform = value; }

 private:
  skyhop::PlatformCreationType platformCreationType = skyhop::PlatformCreationType::RANDOM;
  skyhop::PlatformSize platformSize = skyhop::PlatformSize::SMALL;
  int coinItemAmount = 0;
  float magnetItemFrequency = 0.0F;
  float shieldItemFrequency = 0.0F;
  SharedList<ObstacleAmountConfiguration> listObstacleAmountConfig;
  SharedList<ObstacleType> listObstacleType;
  bool isLastPlatform = false;
};

}  // namespace skyhop
