#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace skyhop {

// A box in its object's local space: centre and full size, scaled with the object.
class BoxCollider final : public Cloneable<BoxCollider, Collider> {
 public:
  BoxCollider() : Cloneable(Kind::Box) {}
  BoxCollider(const glm::vec3& center, const glm::vec3& size);

  [[nodiscard]] glm::vec3 Center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  [[nodiscard]] glm::vec3 Size() const { return size_; }
  void SetSize(const glm::vec3& size);

 private:
  glm::vec3 center_{0.0F};
  glm::vec3 size_{1.0F};
};

}  // namespace skyhop
