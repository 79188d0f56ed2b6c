#include "engine/physics/BoxOverlapTest.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"

namespace skyhop {

namespace {
// Separating-axis test of a triangle against a box centred at the origin along the axes:
// the box's three axes, the triangle's normal and the nine edge cross products.
bool TriangleTouchesBox(const std::array<btVector3, 3>& v, const btVector3& half) {
  const auto separated = [&](const btVector3& axis) {
    if (axis.length2() < 1e-12F) {
      return false;  // a parallel edge pair gives no axis
    }
    const float p0 = axis.dot(v[0]);
    const float p1 = axis.dot(v[1]);
    const float p2 = axis.dot(v[2]);
    const float radius = half.x() * std::abs(axis.x()) + half.y() * std::abs(axis.y()) +
                         half.z() * std::abs(axis.z());
    return std::min({p0, p1, p2}) > radius || std::max({p0, p1, p2}) < -radius;
  };
  const std::array<btVector3, 3> edges = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
  const std::array<btVector3, 3> boxAxes = {btVector3(1, 0, 0), btVector3(0, 1, 0),
                                            btVector3(0, 0, 1)};
  for (const btVector3& axis : boxAxes) {
    if (separated(axis)) {
      return false;
    }
  }
  if (separated(edges[0].cross(edges[1]))) {
    return false;
  }
  for (const btVector3& boxAxis : boxAxes) {
    for (const btVector3& edge : edges) {
      if (separated(boxAxis.cross(edge))) {
        return false;
      }
    }
  }
  return true;
}

// Looks for one triangle of a mesh touching the box, given in the box's frame.
class TouchingTriangle final : public btTriangleCallback {
 public:
  TouchingTriangle(const btTransform& meshToBox, const btVector3& half)
      : meshToBox_(meshToBox), half_(half) {}

  void processTriangle(btVector3* triangle, int /*part*/, int /*index*/) override {
    if (touched_) {
      return;  // the tree walk cannot be stopped; skip the rest cheaply
    }
    const std::array<btVector3, 3> corners = {meshToBox_ * triangle[0], meshToBox_ * triangle[1],
                                              meshToBox_ * triangle[2]};
    touched_ = TriangleTouchesBox(corners, half_);
  }
  [[nodiscard]] bool Touched() const { return touched_; }

 private:
  const btTransform& meshToBox_;
  btVector3 half_;
  bool touched_ = false;
};

// Collects convex contacts from Bullet, and sets meshes aside for the triangle test.
struct Touching final : btCollisionWorld::ContactResultCallback {
  Touching(const btCollisionObject& probeObject, LayerMask layers)
      : probe(&probeObject), mask(layers) {
    m_collisionFilterGroup = -1;
    m_collisionFilterMask = static_cast<int>(layers.Bits());
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!ContactResultCallback::needsCollision(proxy) || !ColliderProxy::IsSeenBy(*object, mask)) {
      return false;
    }
    if (object->getCollisionShape()->isConcave()) {
      meshes.push_back(object);
      return false;
    }
    return true;
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*partA*/,
                           int /*indexA*/, const btCollisionObjectWrapper* b, int /*partB*/,
                           int /*indexB*/) override {
    if (point.getDistance() > 0.0F) {
      return 0.0F;  // some pairs also report near misses
    }
    const btCollisionObject* other =
        a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
    if (std::find(found.begin(), found.end(), other) == found.end()) {
      found.push_back(other);
    }
    return 0.0F;
  }

  const btCollisionObject* probe;
  LayerMask mask;
  std::vector<const btCollisionObject*> found;
  mutable std::vector<const btCollisionObject*> meshes;  // filled while Bullet asks
};
}  // namespace

BoxOverlapTest::BoxOverlapTest(const glm::vec3& center, const glm::vec3& halfExtents,
                               const glm::quat& rotation, LayerMask mask)
    : center_(center), halfExtents_(halfExtents), rotation_(rotation), mask_(mask) {}

std::vector<const btCollisionObject*> BoxOverlapTest::Run(btCollisionWorld& world) const {
  btBoxShape box(ToBullet(halfExtents_));
  box.setMargin(0.0F);  // exact corners
  const btTransform placement(btQuaternion(rotation_.x, rotation_.y, rotation_.z, rotation_.w),
                              ToBullet(center_));
  btCollisionObject probe;
  probe.setCollisionShape(&box);
  probe.setWorldTransform(placement);
  Touching touching(probe, mask_);
  world.contactTest(&probe, touching);

  const btTransform toBox = placement.inverse();
  for (const btCollisionObject* mesh : touching.meshes) {
    const btTransform meshToBox = toBox * mesh->getWorldTransform();
    // The probe's world box in the mesh's frame bounds the triangles worth testing.
    btVector3 localMin;
    btVector3 localMax;
    box.getAabb(mesh->getWorldTransform().inverse() * placement, localMin, localMax);
    TouchingTriangle triangle(meshToBox, ToBullet(halfExtents_));
    static_cast<const btConcaveShape*>(mesh->getCollisionShape())
        ->processAllTriangles(&triangle, localMin, localMax);
    if (triangle.Touched()) {
      touching.found.push_back(mesh);
    }
  }
  return touching.found;
}

}  // namespace skyhop
