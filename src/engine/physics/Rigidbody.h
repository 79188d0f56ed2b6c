#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace skyhop {

class BodyProxy;

// Makes its object a rigid body built from the colliders on the same object. A kinematic body
// follows its transform and pushes simulated bodies aside; otherwise the body falls under
// gravity, takes impulses, and its transform follows the body after every physics step.
class Rigidbody final : public Cloneable<Rigidbody> {
 public:
  Rigidbody() = default;
  explicit Rigidbody(bool kinematic, float mass = 1.0F);
  // Copies authored fields only: the copy builds its own body when enabled.
  Rigidbody(const Rigidbody& other);

  [[nodiscard]] bool IsKinematic() const { return kinematic_; }
  // Switching to kinematic stops the body where it is; switching back lets it fall from rest.
  void SetKinematic(bool kinematic);
  [[nodiscard]] float Mass() const { return mass_; }
  // A positive, finite mass; anything else is refused with an error line.
  void SetMass(float mass);

  // Changes the momentum of a simulated body by `impulse` (velocity changes by impulse / mass).
  void AddImpulse(const glm::vec3& impulse);
  // Changes the angular momentum of a simulated body by `impulse`.
  void AddAngularImpulse(const glm::vec3& impulse);
  // World-space velocity, zero while kinematic or outside the world.
  [[nodiscard]] glm::vec3 Velocity() const;
  // World-space angular velocity in radians per second, zero while kinematic or outside the world.
  [[nodiscard]] glm::vec3 AngularVelocity() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  bool kinematic_ = false;
  float mass_ = 1.0F;
  BodyProxy* proxy_ = nullptr;  // owned by the physics world while registered
};

}  // namespace skyhop
