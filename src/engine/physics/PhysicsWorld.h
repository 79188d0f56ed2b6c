#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/gfx/Mesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace skyhop {

class BodyProxy;
class BulletScene;
class Collider;
class ColliderProxy;
class GameObject;
class MeshShapeCache;
class Rigidbody;

// Collision queries over the scene's colliders, and the simulation of its rigid bodies.
// Queries see every object where it is at the moment of the call: each query first compares
// every collider's transform stamp and brings up to date only those whose objects moved.
class PhysicsWorld {
 public:
  // Gravity's pull in m/s², along -y.
  static constexpr float kGravity = 9.81F;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Advances the rigid bodies by one fixed step; costs nothing while no body simulates.
  void Step(float seconds);
  // Brings the colliders of moved objects up to date (queries and Step do this themselves).
  void SyncTransforms();

  // The nearest collider on `mask` along the ray, within maxDistance. A collider the ray
  // starts inside is not reported; a mesh collider is a surface, so its inside faces are.
  [[nodiscard]] std::optional<RaycastHit> Raycast(const glm::vec3& origin,
                                                  const glm::vec3& direction, float maxDistance,
                                                  LayerMask mask = LayerMask::All());
  // The first collider on `mask` that a ball moving from `origin` along `direction` touches.
  // Colliders the ball overlaps at its start are not reported.
  [[nodiscard]] std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius,
                                                     const glm::vec3& direction, float distance,
                                                     LayerMask mask = LayerMask::All());
  // As SphereCast, for an oriented box of the given half extents.
  [[nodiscard]] std::optional<RaycastHit> BoxCast(const glm::vec3& center,
                                                  const glm::vec3& halfExtents,
                                                  const glm::quat& orientation,
                                                  const glm::vec3& direction, float distance,
                                                  LayerMask mask = LayerMask::All());
  // The world box around every collider on `mask` as the queries see them now, or nothing
  // when none is in the world: whatever a query on `mask` finds lies inside it.
  [[nodiscard]] std::optional<Bounds> BoundsOf(LayerMask mask);
  // Colliders on `mask` touching or inside the oriented box, in the order they entered the
  // world.
  [[nodiscard]] std::vector<Collider*> OverlapBox(const glm::vec3& center,
                                                  const glm::vec3& halfExtents,
                                                  const glm::quat& orientation,
                                                  LayerMask mask = LayerMask::All());

 private:
  friend class Collider;
  friend class Rigidbody;

  // One registered collider, with what it was last synced at.
  struct Slot {
    GameObject* object = nullptr;
    std::uint64_t stamp = 0;
    std::unique_ptr<ColliderProxy> proxy;
  };

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Rebuild(Collider& collider);
  void Register(Rigidbody& rigidbody);
  void Unregister(Rigidbody& rigidbody);
  void Retype(Rigidbody& rigidbody);

  [[nodiscard]] BodyProxy* BodyOn(const GameObject& object) const;
  void SyncSlot(Slot& slot);
  void WakeBodiesTouching(const Bounds& bounds);

  std::unique_ptr<BulletScene> scene_;
  std::unique_ptr<MeshShapeCache> meshes_;
  std::vector<Slot> slots_;
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::uint64_t nextSerial_ = 1;
  std::size_t simulatedBodies_ = 0;
  bool simulatedLastStep_ = false;
};

}  // namespace skyhop
