#include "engine/physics/ColliderProxy.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace skyhop {

namespace {
// Every query's filter passes a collider's proxy; the query then checks the object's layer.
// Bodies have group 0, so no query ever sees them.
constexpr int kColliderGroup = -1;
constexpr int kColliderMask = -1;
}  // namespace

ColliderProxy::ColliderProxy(Collider& collider, BulletScene& scene, MeshShapeCache& meshes,
                             std::uint64_t serial, ObjectRole role)
    : collider_(collider),
      scene_(scene),
      meshes_(meshes),
      serial_(serial),
      role_(role),
      object_(std::make_unique<btCollisionObject>()) {
  object_->setUserPointer(this);
  object_->setUserIndex(static_cast<int>(role_));
  // Never simulated: the static flag keeps Bullet from moving or integrating it, and sleeping
  // keeps its bounds out of the per-step update (Sync refreshes them when it moves).
  object_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  object_->setActivationState(ISLAND_SLEEPING);
  (void)Object().GetTransform().LocalToWorld();  // fresh, so the next move changes the stamp
  scale_ = Object().GetTransform().LossyScale();
  Rebuild();
}

ColliderProxy::~ColliderProxy() {
  Leave();
}

GameObject& ColliderProxy::Object() const {
  return collider_.Owner();
}

std::optional<Bounds> ColliderProxy::WorldBounds() const {
  const btBroadphaseProxy* handle = object_->getBroadphaseHandle();
  if (!inWorld_ || handle == nullptr) {
    return std::nullopt;
  }
  const btVector3& min = handle->m_aabbMin;
  const btVector3& max = handle->m_aabbMax;
  return Bounds{{min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()}};
}

bool ColliderProxy::IsSeenBy(const btCollisionObject& object, LayerMask mask) {
  const auto role = static_cast<ObjectRole>(object.getUserIndex());
  if (role != ObjectRole::Collider && role != ObjectRole::ShadowedCollider) {
    return false;
  }
  return mask.Contains(
      static_cast<const ColliderProxy*>(object.getUserPointer())->Object().Layer());
}

bool ColliderProxy::MayMeet(const Bounds& box, LayerMask mask) const {
  if (!inWorld_ || !IsSeenBy(*object_, mask)) {
    return false;
  }
  const btBroadphaseProxy* handle = object_->getBroadphaseHandle();
  if (handle == nullptr) {
    return false;
  }
  const btVector3& min = handle->m_aabbMin;
  const btVector3& max = handle->m_aabbMax;
  return box.min.x <= max.x() && min.x() <= box.max.x && box.min.y <= max.y() &&
         min.y() <= box.max.y && box.min.z <= max.z() && min.z() <= box.max.z;
}

void ColliderProxy::Sync() {
  const Transform& transform = Object().GetTransform();
  // Refresh even while out of the world: a stale transform would not mark its next move.
  (void)transform.LocalToWorld();
  const glm::vec3 scale = transform.LossyScale();
  if (scale != scale_) {
    scale_ = scale;
    Rebuild();  // places the object too
    return;
  }
  if (inWorld_) {
    Place();
    scene_.World().updateSingleAabb(object_.get());
  }
}

void ColliderProxy::Place() {
  const Transform& transform = Object().GetTransform();
  const glm::vec3 origin =
      glm::vec3(transform.LocalToWorld() * glm::vec4(shape_.localOrigin, 1.0F));
  const glm::quat rotation = transform.Rotation();
  object_->setWorldTransform(
      btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(origin)));
}

void ColliderProxy::Rebuild() {
  Leave();
  std::string problem;
  shape_ = ColliderShape::Build(collider_, scale_, meshes_, ColliderShape::Use::Query, problem);
  if (!problem.empty() && problem != reported_) {
    LogError(problem);
  }
  reported_ = problem;
  EnterIfShaped();
}

void ColliderProxy::SetRole(ObjectRole role) {
  if (role == role_) {
    return;
  }
  // The pair filter only looks at new pairs: leave and re-enter so old pairs go.
  Leave();
  role_ = role;
  object_->setUserIndex(static_cast<int>(role_));
  EnterIfShaped();
}

void ColliderProxy::Leave() {
  if (inWorld_) {
    scene_.World().removeCollisionObject(object_.get());
    inWorld_ = false;
  }
}

void ColliderProxy::EnterIfShaped() {
  if (shape_.shape == nullptr) {
    return;
  }
  object_->setCollisionShape(shape_.shape.get());
  Place();
  scene_.World().addCollisionObject(object_.get(), kColliderGroup, kColliderMask);
  inWorld_ = true;
}

}  // namespace skyhop
