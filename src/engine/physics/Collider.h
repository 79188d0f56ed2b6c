#pragma once

#include "engine/core/Component.h"

namespace skyhop {

class ColliderProxy;

// Base of the collision shapes: a collider takes part in queries and contacts while its object
// is active in the scene and it is enabled, following the object's world placement and scale.
// It sits on its object's layer. A Rigidbody on the same object simulates with it.
class Collider : public Component {
 public:
  enum class Kind { Box, Sphere, Mesh };

  [[nodiscard]] Kind GetKind() const { return kind_; }
  // True while the collider is part of the physics world (active, enabled and well formed).
  [[nodiscard]] bool IsInWorld() const;

 protected:
  explicit Collider(Kind kind) : kind_(kind) {}
  // Copies authored fields only: the copy builds its own shape when enabled.
  Collider(const Collider& other) : Component(other), kind_(other.kind_) {}

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Rebuilds the shape after an authored field changed.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  Kind kind_;
  ColliderProxy* proxy_ = nullptr;  // owned by the physics world while registered
};

}  // namespace skyhop
