/*
 * Registers a collider with the physics world when enabled, unregisters it when disabled or
 * destroyed, and asks for a rebuild after a field change only while it has a proxy.
 */
#include "engine/physics/Collider.h"

#include "engine/core/SystemRegistry.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"

namespace skyhop {

bool Collider::IsInWorld() const {
  return proxy_ != nullptr && proxy_->InWorld();
}

void Collider::OnEnable() {
  Systems().Get<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
  Systems().Get<PhysicsWorld>().Unregister(*this);
}

void Collider::OnDestroy() {
  Systems().Get<PhysicsWorld>().Unregister(*this);
}

void Collider::ShapeChanged() {
  if (proxy_ != nullptr) {
    Systems().Get<PhysicsWorld>().Rebuild(*this);
  }
}

}  // namespace skyhop
