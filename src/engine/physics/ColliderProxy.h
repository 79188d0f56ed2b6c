#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/gfx/Mesh.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"

class btCollisionObject;

namespace skyhop {

class Collider;
class GameObject;

// A registered collider's presence in the Bullet world: the query object placed where the
// collider's object is, on its object's layer. Owned by PhysicsWorld.
class ColliderProxy {
 public:
  ColliderProxy(Collider& collider, BulletScene& scene, MeshShapeCache& meshes,
                std::uint64_t serial, ObjectRole role);
  ~ColliderProxy();
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;

  [[nodiscard]] Collider& GetCollider() const { return collider_; }
  [[nodiscard]] GameObject& Object() const;
  // Order of registration: queries that return several colliders sort by it.
  [[nodiscard]] std::uint64_t Serial() const { return serial_; }
  [[nodiscard]] bool InWorld() const { return inWorld_; }
  [[nodiscard]] ObjectRole Role() const { return role_; }
  // World box around the shape as Bullet holds it, if in the world.
  [[nodiscard]] std::optional<Bounds> WorldBounds() const;
  // True when `object` is a collider's query object whose object is now on a layer in `mask`.
  // Queries decide on the live layer, so a layer change needs no work in the Bullet world.
  static bool IsSeenBy(const btCollisionObject& object, LayerMask mask);
  // False only when a query on `mask` with the world box `box` cannot find this collider:
  // it is out of the world, on another layer, or Bullet's box around it misses `box`.
  [[nodiscard]] bool MayMeet(const Bounds& box, LayerMask mask) const;

  // Places the query object where the collider's object is now; rebuilds the shape when the
  // scale changed.
  void Sync();
  // Rebuilds the shape from the collider's authored fields.
  void Rebuild();
  // Switches between a collider of its own and one that a body on its object simulates with.
  void SetRole(ObjectRole role);

 private:
  void Place();
  void Leave();
  void EnterIfShaped();

  Collider& collider_;
  BulletScene& scene_;
  MeshShapeCache& meshes_;
  std::uint64_t serial_;
  ObjectRole role_;
  ColliderShape shape_;
  std::unique_ptr<btCollisionObject> object_;
  glm::vec3 scale_{1.0F};
  bool inWorld_ = false;
  std::string reported_;  // the last problem logged, so it is not repeated every rebuild
};

}  // namespace skyhop
