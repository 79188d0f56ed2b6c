#include "run/LevelConfiguration.h"

#include <utility>

namespace skyhop {

LevelConfiguration::LevelConfiguration(LevelConfigurationFields fields)
    : fields_(std::move(fields)) {
  fields_.listPlatformConfiguration = OrEmptyList(std::move(fields_.listPlatformConfiguration));
}

bool LevelConfiguration::Covers(int level) const {
  if (level < fields_.minLevel) {
    return false;
  }
  // The saved level never stops growing, so the open band must take the very last number too.
  return level < fields_.maxLevel || fields_.maxLevel == kOpenMaxLevel;
}

}  // namespace skyhop
