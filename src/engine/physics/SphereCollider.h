#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace skyhop {

// A ball in its object's local space; under uneven scale it takes the largest axis.
class SphereCollider final : public Cloneable<SphereCollider, Collider> {
 public:
  SphereCollider() : Cloneable(Kind::Sphere) {}
  SphereCollider(const glm::vec3& center, float radius);

  [[nodiscard]] glm::vec3 Center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  [[nodiscard]] float Radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  glm::vec3 center_{0.0F};
  float radius_ = 0.5F;
};

}  // namespace skyhop
