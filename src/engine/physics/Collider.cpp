#include "engine/physics/Collider.h"

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

bool Collider::IsInWorld() const {
  return proxy_ != nullptr && proxy_->InWorld();
}

void Collider::OnEnable() {
  GetEngine().Physics().Register(*this);
}

void Collider::OnDisable() {
  GetEngine().Physics().Unregister(*this);
}

void Collider::OnDestroy() {
  GetEngine().Physics().Unregister(*this);
}

void Collider::ShapeChanged() {
  if (proxy_ != nullptr) {
    GetEngine().Physics().Rebuild(*this);
  }
}

}  // namespace skyhop
