#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BoxOverlapTest.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/FiniteVector.h"
#include "engine/physics/MeshShapeCache.h"
#include "engine/physics/NearestRayContact.h"
#include "engine/physics/NearestSweepContact.h"
#include "engine/physics/Rigidbody.h"

namespace skyhop {

namespace {
// Longest query Bullet's single precision handles without losing the hit point in rounding.
constexpr float kMaxQueryDistance = 1e5F;

// A unit direction and a usable travel, or nothing for a zero, endless or negative request.
struct Travel {
  glm::vec3 direction{0.0F};
  float distance = 0.0F;
};

std::optional<Travel> MakeTravel(const glm::vec3& direction, float distance) {
  const float length = glm::length(direction);
  if (!IsFinite(direction) || !(length > 1e-6F) || std::isnan(distance) || !(distance > 0.0F)) {
    return std::nullopt;
  }
  return Travel{direction / length, std::min(distance, kMaxQueryDistance)};
}

std::optional<btQuaternion> MakeOrientation(const glm::quat& q) {
  const float length = glm::length(glm::vec4(q.x, q.y, q.z, q.w));
  if (!std::isfinite(length) || length < 1e-6F) {
    return std::nullopt;
  }
  return btQuaternion(q.x / length, q.y / length, q.z / length, q.w / length);
}

bool IsUsableHalfExtents(const glm::vec3& halfExtents) {
  return IsFinite(halfExtents) && halfExtents.x >= 0.0F && halfExtents.y >= 0.0F &&
         halfExtents.z >= 0.0F &&
         std::max({halfExtents.x, halfExtents.y, halfExtents.z}) < kMaxQueryDistance;
}

// Colliders' boxes have no margin, so a cast box keeps a thin one: Bullet's cast needs some
// margin between the two shapes to find the contact normal. Its corners round by 1 mm.
constexpr float kCastBoxMargin = 1e-3F;

btBoxShape MakeCastBox(const glm::vec3& halfExtents) {
  btBoxShape box(ToBullet(halfExtents));
  const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  box.setMargin(std::min(kCastBoxMargin, thinnest));
  return box;
}

ColliderProxy& ProxyOf(const btCollisionObject& object) {
  return *static_cast<ColliderProxy*>(object.getUserPointer());
}

RaycastHit MakeHit(const btCollisionObject& object, const btVector3& point, btVector3 normal,
                   float distance, const glm::vec3& travelDirection) {
  Collider& collider = ProxyOf(object).GetCollider();
  RaycastHit hit;
  hit.collider = &collider;
  hit.root = &collider.Owner().Root();
  hit.point = FromBullet(point);
  hit.normal = normal.length2() > 1e-12F ? FromBullet(normal.normalized()) : -travelDirection;
  hit.distance = distance;
  return hit;
}

bool Overlaps(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// The world box around an oriented box, grown by more than Bullet's rounding could differ
// from ours, so a collider whose box misses it cannot touch the oriented box.
Bounds LooseWorldBox(const glm::vec3& center, const glm::vec3& halfExtents,
                     const glm::quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const glm::vec3 reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                          glm::abs(axes[2]) * halfExtents.z;
  const float size = std::max(
      {std::abs(center.x), std::abs(center.y), std::abs(center.z), reach.x, reach.y, reach.z});
  const glm::vec3 slack = reach + glm::vec3(1e-3F + size * 1e-4F);
  return Bounds{center - slack, center + slack};
}

std::optional<RaycastHit> Sweep(btCollisionWorld& world, const btConvexShape& shape,
                                const btTransform& start, const Travel& travel, LayerMask mask) {
  const std::optional<NearestSweepContact> contact =
      NearestSweepContact::Find(world, shape, start, travel.direction, travel.distance, mask);
  if (!contact) {
    return std::nullopt;
  }
  return MakeHit(*contact->object, ToBullet(contact->point), ToBullet(contact->normal),
                 contact->distance, travel.direction);
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : scene_(std::make_unique<BulletScene>()), meshes_(std::make_unique<MeshShapeCache>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Components outliving the world must not point into it.
  for (Slot& slot : slots_) {
    slot.proxy->GetCollider().proxy_ = nullptr;
  }
  for (const auto& body : bodies_) {
    body->GetRigidbody().proxy_ = nullptr;
  }
  slots_.clear();
  bodies_.clear();
}

void PhysicsWorld::Step(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0F) {
    return;
  }
  if (simulatedBodies_ == 0) {
    // Nothing falls or gets pushed: colliders wait for the next query to be synced.
    simulatedLastStep_ = false;
    return;
  }
  SyncTransforms();
  for (const auto& body : bodies_) {
    body->PushFromObject(!simulatedLastStep_);
  }
  scene_->World().stepSimulation(seconds, 0);
  for (const auto& body : bodies_) {
    body->PullToObject();
  }
  simulatedLastStep_ = true;
}

void PhysicsWorld::SyncTransforms() {
  for (Slot& slot : slots_) {
    if (slot.object->GetTransform().ChangeStamp() != slot.stamp) {
      SyncSlot(slot);
    }
  }
}

void PhysicsWorld::SyncSlot(Slot& slot) {
  ColliderProxy& proxy = *slot.proxy;
  const bool wakeNeighbours = simulatedBodies_ > 0 && proxy.Role() == ObjectRole::Collider;
  const std::optional<Bounds> before = wakeNeighbours ? proxy.WorldBounds() : std::nullopt;
  proxy.Sync();
  slot.stamp = slot.object->GetTransform().ChangeStamp();
  if (wakeNeighbours) {
    // A body asleep on something that moves away would hang in the air.
    if (before) {
      WakeBodiesTouching(*before);
    }
    if (const std::optional<Bounds> after = proxy.WorldBounds()) {
      WakeBodiesTouching(*after);
    }
  }
}

void PhysicsWorld::WakeBodiesTouching(const Bounds& bounds) {
  for (const auto& body : bodies_) {
    if (body->IsSleeping()) {
      if (const std::optional<Bounds> around = body->WorldBounds();
          around && Overlaps(*around, bounds)) {
        body->Wake();
      }
    }
  }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, LayerMask mask) {
  const std::optional<Travel> travel = MakeTravel(direction, maxDistance);
  if (!travel || !IsFinite(origin) || mask.IsEmpty()) {
    return std::nullopt;
  }
  SyncTransforms();
  const std::optional<NearestRayContact> contact =
      NearestRayContact::Find(scene_->World(), origin, travel->direction, travel->distance, mask);
  if (!contact) {
    return std::nullopt;
  }
  return MakeHit(*contact->object, ToBullet(origin + travel->direction * contact->distance),
                 ToBullet(contact->normal), contact->distance, travel->direction);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius,
                                                   const glm::vec3& direction, float distance,
                                                   LayerMask mask) {
  const std::optional<Travel> travel = MakeTravel(direction, distance);
  if (!travel || !IsFinite(origin) || !std::isfinite(radius) || radius < 0.0F ||
      radius > kMaxQueryDistance || mask.IsEmpty()) {
    return std::nullopt;
  }
  SyncTransforms();
  const btSphereShape sphere(radius);
  return Sweep(scene_->World(), sphere, btTransform(btQuaternion::getIdentity(), ToBullet(origin)),
               *travel, mask);
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(const glm::vec3& center,
                                                const glm::vec3& halfExtents,
                                                const glm::quat& orientation,
                                                const glm::vec3& direction, float distance,
                                                LayerMask mask) {
  const std::optional<Travel> travel = MakeTravel(direction, distance);
  const std::optional<btQuaternion> rotation = MakeOrientation(orientation);
  if (!travel || !rotation || !IsFinite(center) || !IsUsableHalfExtents(halfExtents) ||
      mask.IsEmpty()) {
    return std::nullopt;
  }
  SyncTransforms();
  const btBoxShape box = MakeCastBox(halfExtents);
  return Sweep(scene_->World(), box, btTransform(*rotation, ToBullet(center)), *travel, mask);
}

std::optional<Bounds> PhysicsWorld::BoundsOf(LayerMask mask) {
  std::optional<Bounds> around;
  for (Slot& slot : slots_) {
    if (slot.object->GetTransform().ChangeStamp() != slot.stamp) {
      SyncSlot(slot);
    }
    if (!mask.Contains(slot.object->Layer())) {
      continue;
    }
    if (const std::optional<Bounds> box = slot.proxy->WorldBounds()) {
      around =
          around ? Bounds{glm::min(around->min, box->min), glm::max(around->max, box->max)} : *box;
    }
  }
  return around;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center,
                                                const glm::vec3& halfExtents,
                                                const glm::quat& orientation, LayerMask mask) {
  const std::optional<btQuaternion> rotation = MakeOrientation(orientation);
  if (!rotation || !IsFinite(center) || !IsUsableHalfExtents(halfExtents) || mask.IsEmpty()) {
    return {};
  }
  const glm::quat unit(rotation->w(), rotation->x(), rotation->y(), rotation->z());
  const Bounds around = LooseWorldBox(center, halfExtents, unit);
  // SyncTransforms, looking on the way for a collider the box could meet: most boxes are
  // nowhere near what they look for, and Bullet's probe costs many times this walk.
  bool anyNear = false;
  for (Slot& slot : slots_) {
    if (slot.object->GetTransform().ChangeStamp() != slot.stamp) {
      SyncSlot(slot);
    }
    anyNear = anyNear || (mask.Contains(slot.object->Layer()) && slot.proxy->MayMeet(around, mask));
  }
  if (!anyNear) {
    return {};
  }
  const BoxOverlapTest test(center, halfExtents, unit, mask);
  std::vector<ColliderProxy*> touching;
  for (const btCollisionObject* object : test.Run(scene_->World())) {
    touching.push_back(&ProxyOf(*object));
  }
  std::sort(touching.begin(), touching.end(), [](const ColliderProxy* a, const ColliderProxy* b) {
    return a->Serial() < b->Serial();
  });
  std::vector<Collider*> colliders;
  colliders.reserve(touching.size());
  for (const ColliderProxy* proxy : touching) {
    colliders.push_back(&proxy->GetCollider());
  }
  return colliders;
}

BodyProxy* PhysicsWorld::BodyOn(const GameObject& object) const {
  for (const auto& body : bodies_) {
    if (&body->Object() == &object) {
      return body.get();
    }
  }
  return nullptr;
}

void PhysicsWorld::Register(Collider& collider) {
  if (collider.proxy_ != nullptr) {
    return;
  }
  GameObject& object = collider.Owner();
  BodyProxy* body = BodyOn(object);
  Slot slot;
  slot.object = &object;
  slot.proxy = std::make_unique<ColliderProxy>(
      collider, *scene_, *meshes_, nextSerial_++,
      body != nullptr ? ObjectRole::ShadowedCollider : ObjectRole::Collider);
  slot.stamp = object.GetTransform().ChangeStamp();
  collider.proxy_ = slot.proxy.get();
  slots_.push_back(std::move(slot));
  if (body != nullptr) {
    body->MarkShapeDirty();
  }
}

void PhysicsWorld::Unregister(Collider& collider) {
  if (collider.proxy_ == nullptr) {
    return;
  }
  const auto found = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& slot) {
    return slot.proxy.get() == collider.proxy_;
  });
  const std::optional<Bounds> bounds = found->proxy->WorldBounds();
  const bool wasShadowed = found->proxy->Role() == ObjectRole::ShadowedCollider;
  collider.proxy_ = nullptr;
  if (found != std::prev(slots_.end())) {
    *found = std::move(slots_.back());
  }
  slots_.pop_back();
  if (wasShadowed) {
    if (BodyProxy* body = BodyOn(collider.Owner())) {
      body->MarkShapeDirty();
    }
  } else if (bounds && simulatedBodies_ > 0) {
    WakeBodiesTouching(*bounds);
  }
}

void PhysicsWorld::Rebuild(Collider& collider) {
  if (collider.proxy_ == nullptr) {
    return;
  }
  collider.proxy_->Rebuild();
  if (BodyProxy* body = BodyOn(collider.Owner())) {
    body->MarkShapeDirty();
  }
}

void PhysicsWorld::Register(Rigidbody& rigidbody) {
  if (rigidbody.proxy_ != nullptr) {
    return;
  }
  GameObject& object = rigidbody.Owner();
  if (BodyOn(object) != nullptr) {
    LogError("object '" + object.Name() +
             "' has a second Rigidbody; only the first one simulates: remove the other");
    return;
  }
  for (Slot& slot : slots_) {
    if (slot.object == &object) {
      slot.proxy->SetRole(ObjectRole::ShadowedCollider);
    }
  }
  bodies_.push_back(std::make_unique<BodyProxy>(rigidbody, *scene_, *meshes_));
  rigidbody.proxy_ = bodies_.back().get();
  if (bodies_.back()->IsDynamic()) {
    ++simulatedBodies_;
  }
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
  if (rigidbody.proxy_ == nullptr) {
    return;
  }
  const auto found = std::find_if(bodies_.begin(), bodies_.end(),
                                  [&](const auto& body) { return body.get() == rigidbody.proxy_; });
  const std::optional<Bounds> bounds = (*found)->WorldBounds();
  if ((*found)->IsDynamic()) {
    --simulatedBodies_;
  }
  rigidbody.proxy_ = nullptr;
  bodies_.erase(found);
  GameObject& object = rigidbody.Owner();
  for (Slot& slot : slots_) {
    if (slot.object == &object) {
      slot.proxy->SetRole(ObjectRole::Collider);
    }
  }
  if (bounds && simulatedBodies_ > 0) {
    WakeBodiesTouching(*bounds);
  }
}

void PhysicsWorld::Retype(Rigidbody& rigidbody) {
  BodyProxy* body = rigidbody.proxy_;
  if (body == nullptr) {
    return;
  }
  const bool wasDynamic = body->IsDynamic();
  body->Retype();
  if (wasDynamic != body->IsDynamic()) {
    simulatedBodies_ = body->IsDynamic() ? simulatedBodies_ + 1 : simulatedBodies_ - 1;
  }
}

}  // namespace skyhop
