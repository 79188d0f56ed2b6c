#include "engine/physics/PhysicsWorld.h"

namespace skyhop {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step(float /*seconds*/) {}

}  // namespace skyhop
