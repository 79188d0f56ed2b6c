#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/gfx/Mesh.h"
#include "engine/physics/ColliderShape.h"

class btCompoundShape;
class btRigidBody;

namespace skyhop {

class BulletScene;
class GameObject;
class MeshShapeCache;
class Rigidbody;

// A registered Rigidbody's Bullet body: a compound of the shapes of the colliders on its object,
// simulated or kinematic as the component says. Owned by PhysicsWorld.
class BodyProxy {
 public:
  BodyProxy(Rigidbody& rigidbody, BulletScene& scene, MeshShapeCache& meshes);
  ~BodyProxy();
  BodyProxy(const BodyProxy&) = delete;
  BodyProxy& operator=(const BodyProxy&) = delete;

  [[nodiscard]] Rigidbody& GetRigidbody() const { return rigidbody_; }
  [[nodiscard]] GameObject& Object() const;
  // True while the body simulates (is not kinematic).
  [[nodiscard]] bool IsDynamic() const { return dynamic_; }
  [[nodiscard]] bool IsSleeping() const;
  [[nodiscard]] std::optional<Bounds> WorldBounds() const;

  // The colliders of the object changed: the compound is rebuilt before the next step.
  void MarkShapeDirty() { shapeDirty_ = true; }
  // Applies the component's kinematic flag: out of the world, changed, back in.
  void Retype();
  void SetMass(float mass);
  void Wake();

  // Before a step: rebuilds a dirty shape and takes the object's placement if it moved; a
  // kinematic body that did not move since the last step is put to rest.
  // `resetKinematicMotion` keeps a kinematic body's first step after a pause from seeing its
  // whole travel as one step's velocity.
  void PushFromObject(bool resetKinematicMotion);
  // After a step: a simulated body that moved puts its object where it now is.
  void PullToObject();

  void AddImpulse(const glm::vec3& impulse);
  void AddAngularImpulse(const glm::vec3& impulse);
  [[nodiscard]] glm::vec3 Velocity() const;
  [[nodiscard]] glm::vec3 AngularVelocity() const;

 private:
  void BuildShape();
  void ApplyMass();
  void Enter();
  void Leave();
  void TakePlacement();
  void Rest();

  Rigidbody& rigidbody_;
  BulletScene& scene_;
  MeshShapeCache& meshes_;
  std::vector<ColliderShape> pieces_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  glm::vec3 scale_{1.0F};
  std::uint64_t stamp_ = 0;
  bool dynamic_ = false;
  bool shapeDirty_ = false;
  bool inWorld_ = false;
};

}  // namespace skyhop
