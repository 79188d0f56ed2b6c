/*
 * Lifts flat obstacles on activation and switches any obstacle off once a living player is far
 * enough past it along z.
 */
#include "level_objects/ObstacleController.h"

#include "engine/core/GameObject.h"
#include "player/PlayerController.h"

namespace skyhop {

void ObstacleController::OnEnable() {
  if (obstacleType == ObstacleType::FIRE_OBSTACLE || obstacleType == ObstacleType::ICE_OBSTACLE) {
    // Up in the parent's space: the platform it stands on.
    Transform& transform = GetTransform();
    // Added to the current position, so the placer must set the position before each activation,
    // as PlatformController does; otherwise the lifts would add up on reuse.
    transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.0F, kSurfaceLift, 0.0F));
  }
}

void ObstacleController::Update() {
  const PlayerController* player = PlayerController::Instance(GetEngine());
  if (player == nullptr || !player->IsLiving()) {
    return;
  }
  if (player->GetTransform().Position().z > GetTransform().Position().z + kPassByDistance) {
    Owner().SetActive(false);
  }
}

}  // namespace skyhop
