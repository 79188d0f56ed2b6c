#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/physics/LayerMask.h"

class btCollisionObject;
class btCollisionWorld;

namespace skyhop {

// Where a ray first enters a query object of the Bullet world.
struct NearestRayContact {
  const btCollisionObject* object = nullptr;
  float distance = 0.0F;
  glm::vec3 normal{0.0F};  // facing the ray, not always of unit length

  // The nearest contact along a unit `direction` within `length`, among colliders on a layer in
  // `mask`. Boxes and balls are met exactly here; meshes go to Bullet's triangle tree. A box or
  // ball the ray starts inside (or on) is not met; a mesh is a surface, met from either side.
  static std::optional<NearestRayContact> Find(btCollisionWorld& world, const glm::vec3& origin,
                                               const glm::vec3& direction, float length,
                                               LayerMask mask);
};

}  // namespace skyhop
