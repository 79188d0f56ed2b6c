#pragma once

#include <cmath>

#include <glm/vec3.hpp>

namespace skyhop {

// No NaN or infinity in any coordinate: what Bullet may be given.
[[nodiscard]] inline bool IsFinite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace skyhop
