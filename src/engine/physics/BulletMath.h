#pragma once

// Inside the physics folder only: vectors between glm and Bullet.
#include <LinearMath/btVector3.h>
#include <glm/vec3.hpp>

namespace skyhop {

inline btVector3 ToBullet(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}

inline glm::vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

}  // namespace skyhop
