#include "engine/physics/BoxCollider.h"

namespace skyhop {

BoxCollider::BoxCollider(const glm::vec3& center, const glm::vec3& size)
    : Cloneable(Kind::Box), center_(center), size_(size) {}

void BoxCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = size;
  ShapeChanged();
}

}  // namespace skyhop
