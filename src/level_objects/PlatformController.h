#pragma once

#include "common/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace skyhop {

class ObstacleAmountConfiguration;
class PlatformParamsConfiguration;

// One floating platform of the chain: dressed with coins, power-ups and obstacles when it is
// placed, rises into place, and returns to its pool once the player has left it behind.
class PlatformController final : public Cloneable<PlatformController> {
 public:
  static constexpr float kSlotSpacing = 1.0F;
  static constexpr float kRiseDepth = 10.0F;
  static constexpr float kRiseSeconds = 0.5F;
  static constexpr float kLeaveBehindDistance = 20.0F;
  // A draw at or below this puts the obstacles at the near end, where the player arrives.
  static constexpr float kNearEndThreshold = 0.5F;

  PlatformType platformType = PlatformType::GREEN;
  PlatformSize platformSize = PlatformSize::SMALL;
  Ref<MeshRenderer> meshRenderer;

  [[nodiscard]] PlatformType GetPlatformType() const { return platformType; }
  [[nodiscard]] PlatformSize GetPlatformSize() const { return platformSize; }
  // Half the platform's length along the run, from its rendered mesh.
  [[nodiscard]] float HalfSize() const;
  // Item slots on each side of the centre slot.
  [[nodiscard]] static constexpr int ItemPosAmount(PlatformSize size) {
    switch (size) {
      case PlatformSize::SMALL:
        return 2;
      case PlatformSize::NORMAL:
        return 3;
      case PlatformSize::MEDIUM:
        return 4;
      case PlatformSize::BIG:
        return 5;
      case PlatformSize::HUGE:
        return 6;
    }
    return 2;
  }

  // Dresses the placed, active platform from its plan record and starts its rise.
  void OnSetup(const PlatformParamsConfiguration& platformParams);
  // Number of obstacles drawn from a weighted table; the weight left below 1 means none.
  [[nodiscard]] int GetObstacleAmount(const std::vector<ObstacleAmountConfiguration>& table) const;

 protected:
  void Update() override;

 private:
  // A slot index not used yet, or -1 when every slot is taken (nothing is drawn then).
  int DrawFreeSlot(std::vector<bool>& used) const;
  Routine CRMoveUp();
};

}  // namespace skyhop
