#pragma once

#include <glm/vec3.hpp>

#include "common/SharedEnums.h"
#include "engine/core/Component.h"

namespace skyhop {

// An obstacle standing at one end of a platform: its kind decides what it does to the player.
// Fire and ice sit a hair above the surface; every obstacle retires once the player is past it.
class ObstacleController final : public Cloneable<ObstacleController> {
 public:
  // How far behind the living player an obstacle switches itself off.
  static constexpr float kPassByDistance = 10.0F;
  // Fire and ice are lifted this much on activation so their flat art never fights the slab.
  static constexpr float kSurfaceLift = 0.01F;

  ObstacleType obstacleType = ObstacleType::SPIKE_OBSTACLE;
  // Width, height and depth in world units; the depth decides where it stands on a platform.
  glm::vec3 obstacleSize{1.0F, 1.0F, 1.0F};

  [[nodiscard]] ObstacleType GetObstacleType() const { return obstacleType; }
  [[nodiscard]] float HalfZSize() const { return obstacleSize.z * 0.5F; }

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace skyhop
