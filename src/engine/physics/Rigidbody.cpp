#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SystemRegistry.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/PhysicsWorld.h"

namespace skyhop {

Rigidbody::Rigidbody(bool kinematic, float mass) : kinematic_(kinematic) {
  SetMass(mass);
}

Rigidbody::Rigidbody(const Rigidbody& other)
    : Cloneable(other), kinematic_(other.kinematic_), mass_(other.mass_) {}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) {
    return;
  }
  kinematic_ = kinematic;
  if (proxy_ != nullptr) {
    Systems().Get<PhysicsWorld>().Retype(*this);
  }
}

void Rigidbody::SetMass(float mass) {
  if (!std::isfinite(mass) || mass <= 0.0F) {
    LogError("rigid body mass " + std::to_string(mass) +
             " refused: give a positive mass; kept at " + std::to_string(mass_));
    return;
  }
  mass_ = mass;
  if (proxy_ != nullptr) {
    proxy_->SetMass(mass);
  }
}

void Rigidbody::AddImpulse(const glm::vec3& impulse) {
  if (proxy_ != nullptr) {
    proxy_->AddImpulse(impulse);
  }
}

void Rigidbody::AddAngularImpulse(const glm::vec3& impulse) {
  if (proxy_ != nullptr) {
    proxy_->AddAngularImpulse(impulse);
  }
}

glm::vec3 Rigidbody::Velocity() const {
  return proxy_ != nullptr ? proxy_->Velocity() : glm::vec3(0.0F);
}

glm::vec3 Rigidbody::AngularVelocity() const {
  return proxy_ != nullptr ? proxy_->AngularVelocity() : glm::vec3(0.0F);
}

void Rigidbody::OnEnable() {
  Systems().Get<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable() {
  Systems().Get<PhysicsWorld>().Unregister(*this);
}

void Rigidbody::OnDestroy() {
  Systems().Get<PhysicsWorld>().Unregister(*this);
}

}  // namespace skyhop
