/*
 * Flies the player through the level in place of its own movement: enabling the pilot takes
 * control from the PlayerController on the same object, and disabling it gives control back. Each
 * frame it moves forward at the configured speed, slides towards the lane of the platform just
 * ahead, and then compares its z with the finish. Passing an active finish sets a flag that ends
 * all further movement.
 */
#include "player/FlyThroughPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "level_objects/FinishPlatformController.h"
#include "level_objects/PlatformController.h"
#include "level_objects/PoolManager.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/PlayerParamsConfiguration.h"

namespace skyhop {

namespace {
// The lane of the live platform whose length covers z, or the current x when none does.
float LaneAt(const PoolManager& pools, float z, float fallback) {
  for (const Ref<PlatformController>& platform : pools.ListPlatformController()) {
    if (platform && platform->Owner().ActiveInScene()) {
      const glm::vec3 centre = platform->GetTransform().Position();
      if (std::abs(z - centre.z) <= platform->HalfSize()) {
        return centre.x;
      }
    }
  }
  return fallback;
}
}  // namespace

void FlyThroughPilot::OnEnable() {
  if (PlayerController* player = Owner().GetComponent<PlayerController>()) {
    player->SetOwnControl(false);
  }
}

void FlyThroughPilot::OnDisable() {
  if (PlayerController* player = Owner().GetComponent<PlayerController>()) {
    player->SetOwnControl(true);
  }
}

void FlyThroughPilot::Update() {
  PlayerController* player = Owner().GetComponent<PlayerController>();
  const PoolManager* pools = PoolManager::Instance(GetEngine());
  const IngameManager* run = IngameManager::Instance(GetEngine());
  if (finished_ || player == nullptr || !player->IsLiving() || pools == nullptr || run == nullptr ||
      player->PlayerParams() == nullptr) {
    return;
  }
  const float dt = GetEngine().Clock().DeltaTime();
  Transform& transform = GetTransform();
  glm::vec3 position = transform.Position();
  position.z += player->PlayerParams()->PlayerMovementSpeed() * dt;
  const float lane = LaneAt(*pools, position.z + kLookAhead, position.x);
  const float slide = kLaneSlideSpeed * dt;
  // Clamping the remaining distance prevents overshoot: at a frame time of 0.02 a step is at most
  // 0.8 units, so a lane 0.3 away is reached exactly.
  position.x += std::clamp(lane - position.x, -slide, slide);
  transform.SetPosition(position);

  const FinishPlatformController* finish = run->finishPlatformController.Get();
  if (finish != nullptr && finish->Owner().ActiveInScene() &&
      position.z >= finish->GetTransform().Position().z) {
    // Set before the callback, so HasFinished() is already true inside it.
    finished_ = true;
    if (onFinished) {
      onFinished();
    }
  }
}

}  // namespace skyhop
