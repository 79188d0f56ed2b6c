#include "level_objects/FinishPlatformController.h"

#include <string>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "level_objects/PlatformController.h"
#include "level_objects/RiseMotion.h"
#include "run/IngameManager.h"
#include "services/StoredLevel.h"

namespace skyhop {

void FinishPlatformController::OnEnable() {
  if (GameObject* confetti = confettiEffectsTrans.Get()) {
    confetti->SetActive(false);
  }
}

void FinishPlatformController::MoveUp(const PlatformController* hugePlatform) {
  const MeshRenderer* source = hugePlatform != nullptr ? hugePlatform->meshRenderer.Get() : nullptr;
  const MeshFilter* sourceMesh =
      source != nullptr ? source->Owner().GetComponent<MeshFilter>() : nullptr;
  if (source != nullptr && sourceMesh != nullptr) {
    for (const Ref<GameObject>& piece : hugePlatformsTrans) {
      if (piece == nullptr) {
        continue;
      }
      if (auto* filter = piece->GetComponent<MeshFilter>()) {
        filter->SetSharedMesh(sourceMesh->SharedMesh());
      }
      if (auto* renderer = piece->GetComponent<MeshRenderer>()) {
        renderer->SetSharedMaterial(source->SharedMaterial());
      }
    }
  }
  if (WorldText* label = nextLevelText.Get()) {
    const IngameManager* run = IngameManager::Instance(GetEngine());
    const int current = run != nullptr ? run->CurrentLevel() : 0;
    label->text = kNextLevelPrefix + std::to_string(StoredLevel::After(current));
  }
  (void)StartRoutine(CRMoveUp());
}

void FinishPlatformController::PlayEffect() {
  if (GameObject* confetti = confettiEffectsTrans.Get()) {
    confetti->SetActive(true);
  }
  for (const Ref<ParticleSystem>& effect : confettiEffects) {
    if (effect) {
      effect->Play();
    }
  }
}

Routine FinishPlatformController::CRMoveUp() {
  return RiseIntoPlace(*this, kRiseDepth, kRiseSeconds);
}

}  // namespace skyhop
