#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"

namespace skyhop {

class PlatformController;

// The finish at the end of the chain: takes the look of the level's platforms, shows the next
// level's number, rises into place and bursts into confetti when the level is completed.
class FinishPlatformController final : public Cloneable<FinishPlatformController> {
 public:
  static constexpr float kRiseDepth = 10.0F;
  static constexpr float kRiseSeconds = 0.5F;
  static constexpr const char* kNextLevelPrefix = "Next Level: ";

  Ref<GameObject> confettiEffectsTrans;
  Ref<WorldText> nextLevelText;
  std::vector<Ref<ParticleSystem>> confettiEffects;
  // Pieces that take the mesh and material of the level's HUGE platform.
  std::vector<Ref<GameObject>> hugePlatformsTrans;

  // Copies the look of `hugePlatform`, writes the next level's number and starts the rise.
  void MoveUp(const PlatformController* hugePlatform);
  // Starts the celebration.
  void PlayEffect();

 protected:
  void OnEnable() override;

 private:
  Routine CRMoveUp();
};

}  // namespace skyhop
