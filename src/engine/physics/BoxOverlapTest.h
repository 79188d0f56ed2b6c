#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/LayerMask.h"

class btCollisionObject;
class btCollisionWorld;

namespace skyhop {

// Finds the query objects an oriented box touches or holds. Convex objects go through Bullet's
// contact test; meshes are checked triangle by triangle with a separating-axis test, stopping
// at the first triangle that touches.
class BoxOverlapTest {
 public:
  // `rotation` must be a unit quaternion and `halfExtents` finite and not negative.
  BoxOverlapTest(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                 LayerMask mask);

  // The objects touching the box, each once, in no particular order.
  [[nodiscard]] std::vector<const btCollisionObject*> Run(btCollisionWorld& world) const;

 private:
  glm::vec3 center_;
  glm::vec3 halfExtents_;
  glm::quat rotation_;
  LayerMask mask_;
};

}  // namespace skyhop
