#pragma once

#include <vector>

#include "common/SharedEnums.h"
#include "engine/core/Ref.h"

namespace skyhop {

class PlatformController;

// The platform templates of one look; each template states its own size.
struct PlatformTemplateConfiguration {
  PlatformType platformType = PlatformType::GREEN;
  std::vector<Ref<PlatformController>> platformControllerTemplates;

  [[nodiscard]] PlatformType GetPlatformType() const { return platformType; }
  [[nodiscard]] const std::vector<Ref<PlatformController>>& PlatformControllerTemplates() const {
    return platformControllerTemplates;
  }
};

}  // namespace skyhop
