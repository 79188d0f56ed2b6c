#include "engine/physics/SphereCollider.h"

namespace skyhop {

SphereCollider::SphereCollider(const glm::vec3& center, float radius)
    : Cloneable(Kind::Sphere), center_(center), radius_(radius) {}

void SphereCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

}  // namespace skyhop
