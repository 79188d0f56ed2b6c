#include "run/PlatformConfiguration.h"

#include <utility>

namespace skyhop {

PlatformConfiguration::PlatformConfiguration(PlatformConfigurationFields fields)
    : fields_(std::move(fields)) {
  fields_.listPlatformSize = OrEmptyList(std::move(fields_.listPlatformSize));
  fields_.listObstacleType = OrEmptyList(std::move(fields_.listObstacleType));
  fields_.listObstacleAmountConfiguration =
      OrEmptyList(std::move(fields_.listObstacleAmountConfiguration));
}

}  // namespace skyhop
