#pragma once

#include <memory>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btConstraintSolver;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
struct btOverlapFilterCallback;

namespace skyhop {

// What a Bullet collision object stands for, kept in its user index.
enum class ObjectRole : int {
  Collider = 1,          // a collider's query object on an object without a rigid body
  ShadowedCollider = 2,  // a collider's query object whose object has a body: queries only
  Body = 3,              // a rigid body: simulation only, never seen by queries
};

// The Bullet world and the machinery it needs, created and torn down in the right order.
// Queries see colliders; the simulation pairs rigid bodies with everything else.
class BulletScene {
 public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  [[nodiscard]] btDiscreteDynamicsWorld& World() const { return *world_; }
  // Lets the broadphase rebalance its trees after objects moved, when no step does it.
  void Tidy() const;

 private:
  // Declared in the order Bullet needs them built; torn down in reverse.
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btOverlapFilterCallback> pairFilter_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace skyhop
