#pragma once

// Inside the physics folder only: what every walk of the broadphase along a line shares.
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/LayerMask.h"

namespace skyhop {

// A walk of the broadphase along a unit direction over a length that hands each collider a
// query on `mask` may see to Derived::Visit(btCollisionObject&). Visit may shorten the walk
// through m_lambda_max once it has found something nearer.
template <class Derived>
struct BroadphaseWalk : btBroadphaseRayCallback {
  BroadphaseWalk(const btVector3& unit, float length, LayerMask layers) : mask(layers) {
    for (int axis = 0; axis < 3; ++axis) {
      m_rayDirectionInverse[axis] = unit[axis] == 0.0F ? BT_LARGE_FLOAT : 1.0F / unit[axis];
      m_signs[axis] = m_rayDirectionInverse[axis] < 0.0F ? 1U : 0U;
    }
    m_lambda_max = length;
  }

  bool process(const btBroadphaseProxy* proxy) final {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if ((proxy->m_collisionFilterGroup & static_cast<int>(mask.Bits())) != 0 &&
        ColliderProxy::IsSeenBy(*object, mask)) {
      static_cast<Derived*>(this)->Visit(*object);
    }
    return true;
  }

  LayerMask mask;
};

}  // namespace skyhop
