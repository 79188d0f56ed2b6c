#include "engine/physics/BulletScene.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"

namespace skyhop {

namespace {
ObjectRole RoleOf(const btCollisionObject& object) {
  return static_cast<ObjectRole>(object.getUserIndex());
}

bool IsSimulated(const btCollisionObject& object) {
  return RoleOf(object) == ObjectRole::Body && !object.isStaticOrKinematicObject();
}

// Decides which pairs the simulation looks at. Layers do not enter here: they filter queries.
// A pair needs a simulated body; a body meets other bodies and the colliders of objects
// without a body, but never the query objects of bodies nor colliders on its own descendants.
struct SimulationPairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                               btBroadphaseProxy* proxy1) const override {
    const auto& a = *static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (RoleOf(a) == ObjectRole::ShadowedCollider || RoleOf(b) == ObjectRole::ShadowedCollider) {
      return false;
    }
    if (!IsSimulated(a) && !IsSimulated(b)) {
      return false;
    }
    const btCollisionObject& body = IsSimulated(a) ? a : b;
    const btCollisionObject& other = &body == &a ? b : a;
    if (RoleOf(other) == ObjectRole::Collider) {
      const auto& bodyObject = static_cast<const BodyProxy*>(body.getUserPointer())->Object();
      const auto& colliderObject =
          static_cast<const ColliderProxy*>(other.getUserPointer())->Object();
      return !colliderObject.IsDescendantOf(bodyObject);
    }
    return true;
  }
};

std::unique_ptr<btDbvtBroadphase> MakeBroadphase() {
  auto broadphase = std::make_unique<btDbvtBroadphase>();
  // Find new pairs once per step, not on every move: most moves are colliders nothing
  // simulated is near, and a step without simulated bodies needs no pairs at all.
  broadphase->m_deferedcollide = true;
  // Stretch a moving leaf's box along its motion, so a smoothly moving collider is not taken
  // out of the tree and put back in nearly every frame (measured: 15 us -> 6 us for 50 movers).
  broadphase->setVelocityPrediction(2.0F);
  return broadphase;
}

// Bullet's pools start at 4096 contacts and pair handlers, over 4 MB touched at start-up; a
// level keeps a few dozen bodies simulated at once, and a pool that runs out falls back to
// the heap.
btDefaultCollisionConstructionInfo SmallPools() {
  constexpr int kPooled = 256;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooled;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
  return info;
}
}  // namespace

BulletScene::BulletScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      pairFilter_(std::make_unique<SimulationPairFilter>()),
      broadphase_(MakeBroadphase()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()) {
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), configuration_.get());
  world_->setGravity(btVector3(0.0F, -PhysicsWorld::kGravity, 0.0F));
  // Only awake objects get their bounds refreshed each step; colliders refresh their own.
  world_->setForceUpdateAllAabbs(false);
}

BulletScene::~BulletScene() = default;

void BulletScene::Tidy() const {
  broadphase_->calculateOverlappingPairs(dispatcher_.get());
}

}  // namespace skyhop
