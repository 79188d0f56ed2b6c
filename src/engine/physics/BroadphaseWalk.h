#pragma once

// Inside the physics folder only: what every walk of the broadphase along a line shares.
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/LayerMask.h"

namespace skyhop {

// Points a broadphase walk along a unit direction over a length.
inline void AimBroadphaseWalk(btBroadphaseRayCallback& walk, const btVector3& unit, float length) {
  for (int axis = 0; axis < 3; ++axis) {
    walk.m_rayDirectionInverse[axis] = unit[axis] == 0.0F ? BT_LARGE_FLOAT : 1.0F / unit[axis];
    walk.m_signs[axis] = walk.m_rayDirectionInverse[axis] < 0.0F ? 1U : 0U;
  }
  walk.m_lambda_max = length;
}

// The collider behind a broadphase entry, when a query on `mask` may see it; null otherwise.
inline btCollisionObject* SeenCollider(const btBroadphaseProxy* proxy, LayerMask mask) {
  auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
  if ((proxy->m_collisionFilterGroup & static_cast<int>(mask.Bits())) == 0 ||
      !ColliderProxy::IsSeenBy(*object, mask)) {
    return nullptr;
  }
  return object;
}

}  // namespace skyhop
