#pragma once

#include "common/SharedEnums.h"
#include "run/ObstacleAmountConfiguration.h"
#include "run/SharedList.h"

namespace skyhop {

// The authored values of a platform group, in the order the level data lists them.
struct PlatformConfigurationFields {
  int minPlatformAmount = 10;
  int maxPlatformAmount = 20;
  PlatformCreationType platformCreationType = PlatformCreationType::RANDOM;
  SharedList<PlatformSize> listPlatformSize = MakeSharedList<PlatformSize>();
  SharedList<ObstacleType> listObstacleType = MakeSharedList<ObstacleType>();
  SharedList<ObstacleAmountConfiguration> listObstacleAmountConfiguration =
      MakeSharedList<ObstacleAmountConfiguration>();
};

// One group of consecutive platforms of a level: how many, their lane pattern, their sizes and
// their obstacles. Read-only once authored.
class PlatformConfiguration {
 public:
  // A missing list reads as an empty one, so the properties never hand out null.
  explicit PlatformConfiguration(PlatformConfigurationFields fields = {});

  // Lower bound (inclusive) of the number of platforms in the group.
  int MinPlatformAmount() const { return fields_.minPlatformAmount; }
  // Upper bound (exclusive) of that number.
  int MaxPlatformAmount() const { return fields_.maxPlatformAmount; }
  // Lane pattern of every platform of the group.
  skyhop::PlatformCreationType PlatformCreationType() const { return fields_.platformCreationType; }
  // Sizes to pick from, uniformly per platform; a repeated entry weighs more.
  const SharedList<PlatformSize>& ListPlatformSize() const { return fields_.listPlatformSize; }
  // Obstacle kinds to pick from, uniformly per obstacle.
  const SharedList<ObstacleType>& ListObstacleType() const { return fields_.listObstacleType; }
  // Weighted table of obstacle counts per platform.
  const SharedList<ObstacleAmountConfiguration>& ListObstacleAmountConfiguration() const {
    return fields_.listObstacleAmountConfiguration;
  }

 private:
  PlatformConfigurationFields fields_;
};

}  // namespace skyhop
