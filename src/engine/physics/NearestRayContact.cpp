/*
 * Finds the closest object a ray enters by letting Bullet's broadphase propose objects and testing
 * them one at a time. Find starts the walk, Visit picks a test by shape type, and the winner is
 * kept in the walker itself. The shared state is m_lambda_max: it is the reach handed to the tests
 * and also the best distance so far, so each accepted hit shortens the ray for the objects after
 * it. Distances are world lengths only because the direction is a unit vector.
 */
#include "engine/physics/NearestRayContact.h"

#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/BroadphaseWalk.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"

namespace skyhop {

namespace {
struct Hit {
  float distance;
  btVector3 normal;
};

// Slab test in the box's own frame; the entry face gives the normal.
std::optional<Hit> HitBox(const btBoxShape& box, const btTransform& placement,
                          const btVector3& origin, const btVector3& direction, float length) {
  const btMatrix3x3& basis = placement.getBasis();
  // Multiplying with the vector on the left applies the transposed basis, which for a rotation is
  // its inverse.
  const btVector3 start = (origin - placement.getOrigin()) * basis;  // into the box frame
  const btVector3 heading = direction * basis;
  const btVector3 half = box.getHalfExtentsWithMargin();
  float enter = -BT_LARGE_FLOAT;
  float leave = BT_LARGE_FLOAT;
  int enterAxis = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(heading[axis]) < 1e-9F) {
      if (std::abs(start[axis]) > half[axis]) {
        return std::nullopt;  // parallel to this slab and outside it
      }
      continue;
    }
    // Slab example: half extent 1, start -5, heading +1 gives near 4 and far 6. With heading -1
    // and start 5 the two come out swapped, hence the exchange below.
    const float inverse = 1.0F / heading[axis];
    float near = (-half[axis] - start[axis]) * inverse;
    float far = (half[axis] - start[axis]) * inverse;
    if (near > far) {
      std::swap(near, far);
    }
    // The ray is inside the box only once it has entered the last slab, so the largest near value
    // wins and names the face.
    if (near > enter) {
      enter = near;
      enterAxis = axis;
    }
    leave = std::min(leave, far);
  }
  // An enter of zero or less means the ray starts in or on the box, or the box lies behind it.
  if (enter > leave || enter <= 0.0F || enter > length) {
    return std::nullopt;
  }
  btVector3 local(0, 0, 0);
  // The entry face looks against the heading: travelling along +x, the ray meets the -x face.
  local[enterAxis] = heading[enterAxis] > 0.0F ? -1.0F : 1.0F;
  return Hit{enter, basis * local};
}

// Solves the quadratic for a unit direction and takes the smaller root. With the centre 5 ahead
// and radius 1, along is -5, outside 24, discriminant 1 and the distance 4.
std::optional<Hit> HitBall(const btSphereShape& ball, const btTransform& placement,
                           const btVector3& origin, const btVector3& direction, float length) {
  const float radius = ball.getRadius();
  const btVector3 fromCentre = origin - placement.getOrigin();
  const float along = fromCentre.dot(direction);
  const float outside = fromCentre.length2() - radius * radius;
  const float discriminant = along * along - outside;
  if (outside <= 0.0F || discriminant < 0.0F) {
    return std::nullopt;  // starts inside, or passes by
  }
  const float distance = -along - std::sqrt(discriminant);
  // A ball behind the origin has a positive along, which makes the distance negative.
  if (distance <= 0.0F || distance > length) {
    return std::nullopt;
  }
  return Hit{distance, (fromCentre + direction * distance) / radius};
}

// Anything else: Bullet's own test against the one object, e.g. a mesh's triangle tree.
std::optional<Hit> HitOther(btCollisionObject& object, const btVector3& origin,
                            const btVector3& direction, float length) {
  const btVector3 to = origin + direction * length;
  btCollisionWorld::ClosestRayResultCallback closest(origin, to);
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), origin),
                                  btTransform(btQuaternion::getIdentity(), to), &object,
                                  object.getCollisionShape(), object.getWorldTransform(), closest);
  if (!closest.hasHit()) {
    return std::nullopt;
  }
  // The fraction is relative to the length passed in, which may already be shortened, so it must
  // be scaled by that same length.
  return Hit{closest.m_closestHitFraction * length, closest.m_hitNormalWorld};
}

struct NearestAlongRay final : BroadphaseWalk<NearestAlongRay> {
  NearestAlongRay(const btVector3& from, const btVector3& unit, float length, LayerMask layers)
      : BroadphaseWalk(unit, length, layers), origin(from), direction(unit) {}

  void Visit(btCollisionObject& object) {
    const btCollisionShape& shape = *object.getCollisionShape();
    std::optional<Hit> hit;
    // The type tag is what makes the downcasts below valid.
    switch (shape.getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        hit = HitBox(static_cast<const btBoxShape&>(shape), object.getWorldTransform(), origin,
                     direction, m_lambda_max);
        break;
      case SPHERE_SHAPE_PROXYTYPE:
        hit = HitBall(static_cast<const btSphereShape&>(shape), object.getWorldTransform(), origin,
                      direction, m_lambda_max);
        break;
      default:
        hit = HitOther(object, origin, direction, m_lambda_max);
        break;
    }
    // Strictly less, so of two equally near objects the first one visited stays.
    if (hit && hit->distance < m_lambda_max) {
      m_lambda_max = hit->distance;
      nearest = NearestRayContact{&object, hit->distance, FromBullet(hit->normal)};
    }
  }

  btVector3 origin;
  btVector3 direction;
  std::optional<NearestRayContact> nearest;
};
}  // namespace

std::optional<NearestRayContact> NearestRayContact::Find(btCollisionWorld& world,
                                                         const glm::vec3& origin,
                                                         const glm::vec3& direction, float length,
                                                         LayerMask mask) {
  const btVector3 from = ToBullet(origin);
  const btVector3 unit = ToBullet(direction);
  NearestAlongRay nearest(from, unit, length, mask);
  // The walker collects the result during this call; it stays empty if nothing was met.
  world.getBroadphase()->rayTest(from, from + unit * length, nearest);
  return nearest.nearest;
}

}  // namespace skyhop
