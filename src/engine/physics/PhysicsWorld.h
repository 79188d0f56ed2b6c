#pragma once

namespace skyhop {

class Engine;

// Collision queries and rigid bodies over the scene's colliders.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Advances the rigid bodies by one fixed step.
  void Step(float seconds);

 private:
  Engine& engine_;
};

}  // namespace skyhop
