#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/physics/LayerMask.h"

class btCollisionObject;
class btCollisionWorld;
class btConvexShape;
class btTransform;

namespace skyhop {

// Where a convex shape moving through the Bullet world first touches a query object.
struct NearestSweepContact {
  const btCollisionObject* object = nullptr;
  float distance = 0.0F;
  glm::vec3 point{0.0F};
  glm::vec3 normal{0.0F};  // facing the caster, not always of unit length

  // The first contact of `shape`, placed at `start` and moved `length` along the unit
  // `direction`, among colliders on a layer in `mask`. Objects the shape touches at its start
  // are skipped (for a mesh: the triangles it touches). Convex objects go to Bullet's cast; meshes
  // are swept triangle by triangle, nearest plane first, stopping once no farther triangle can come
  // earlier.
  static std::optional<NearestSweepContact> Find(btCollisionWorld& world,
                                                 const btConvexShape& shape,
                                                 const btTransform& start,
                                                 const glm::vec3& direction, float length,
                                                 LayerMask mask);
};

}  // namespace skyhop
