#pragma once

#include <glm/vec3.hpp>

namespace skyhop {

class Collider;
class GameObject;

// What a ray or shape cast met first. The pointers stay valid until the collider's object is
// destroyed; read them in the frame of the query.
struct RaycastHit {
  Collider* collider = nullptr;
  // Root of the hierarchy holding the collider's object (the thing as a whole: a platform, not
  // its top plate).
  GameObject* root = nullptr;
  // Contact point on the collider's surface, in world space.
  glm::vec3 point{0.0F};
  // Unit surface normal at the contact, facing the caster.
  glm::vec3 normal{0.0F};
  // How far the ray or the moving shape travelled before the contact.
  float distance = 0.0F;
};

}  // namespace skyhop
