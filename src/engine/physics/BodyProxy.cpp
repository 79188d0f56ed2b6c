#include "engine/physics/BodyProxy.h"

#include <string>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace skyhop {

namespace {
// Bodies stay out of every query: no layer bit is set in their group.
constexpr int kBodyGroup = 0;
constexpr int kBodyMask = -1;

}  // namespace

BodyProxy::BodyProxy(Rigidbody& rigidbody, BulletScene& scene, MeshShapeCache& meshes)
    : rigidbody_(rigidbody),
      scene_(scene),
      meshes_(meshes),
      compound_(std::make_unique<btCompoundShape>()),
      dynamic_(!rigidbody.IsKinematic()) {
  body_ = std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(0.0F, nullptr, compound_.get()));
  body_->setUserPointer(this);
  body_->setUserIndex(static_cast<int>(ObjectRole::Body));
  scale_ = Object().GetTransform().LossyScale();
  BuildShape();
  ApplyMass();
  TakePlacement();
  Enter();
}

BodyProxy::~BodyProxy() {
  Leave();
}

GameObject& BodyProxy::Object() const {
  return rigidbody_.Owner();
}

bool BodyProxy::IsSleeping() const {
  return dynamic_ && body_->getActivationState() == ISLAND_SLEEPING;
}

std::optional<Bounds> BodyProxy::WorldBounds() const {
  const btBroadphaseProxy* handle = body_->getBroadphaseHandle();
  if (!inWorld_ || handle == nullptr) {
    return std::nullopt;
  }
  return Bounds{FromBullet(handle->m_aabbMin), FromBullet(handle->m_aabbMax)};
}

void BodyProxy::Retype() {
  Leave();
  dynamic_ = !rigidbody_.IsKinematic();
  // Either way the body starts its new life at rest where it is.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->clearForces();
  BuildShape();  // a mesh is a hull only while simulated
  ApplyMass();
  TakePlacement();
  Enter();
}

void BodyProxy::SetMass(float /*mass*/) {
  if (!dynamic_) {
    return;  // a kinematic body has no mass as far as Bullet goes
  }
  Leave();
  ApplyMass();
  Enter();
}

void BodyProxy::Wake() {
  if (dynamic_) {
    body_->activate(true);
  }
}

void BodyProxy::PushFromObject(bool resetKinematicMotion) {
  const Transform& transform = Object().GetTransform();
  if (transform.LossyScale() != scale_) {
    scale_ = transform.LossyScale();
    shapeDirty_ = true;
  }
  if (shapeDirty_) {
    Leave();
    BuildShape();
    ApplyMass();
    Enter();
  }
  if (transform.ChangeStamp() == stamp_) {
    if (!dynamic_ && body_->isActive()) {
      Rest();
    }
    return;
  }
  const btTransform previous = body_->getInterpolationWorldTransform();
  TakePlacement();
  if (dynamic_) {
    body_->activate(true);  // moved by hand: wake up and go on from the new place
    return;
  }
  if (!resetKinematicMotion) {
    // Bullet derives a kinematic body's velocity from where it was at the last step.
    body_->setInterpolationWorldTransform(previous);
  }
  // Moving: it must not sleep, so it pushes and wakes what it touches.
  body_->forceActivationState(DISABLE_DEACTIVATION);
}

void BodyProxy::Rest() {
  // A kinematic body that stopped costs Bullet nothing while asleep; it cannot fall asleep on
  // its own, and a sleeping one keeps its last velocity, so both are done here.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setInterpolationWorldTransform(body_->getWorldTransform());
  body_->forceActivationState(ISLAND_SLEEPING);
}

void BodyProxy::PullToObject() {
  if (!dynamic_ || !inWorld_ || !body_->isActive()) {
    return;
  }
  const btTransform& placement = body_->getWorldTransform();
  const btQuaternion rotation = placement.getRotation();
  Transform& transform = Object().GetTransform();
  transform.SetPosition(FromBullet(placement.getOrigin()));
  transform.SetRotation(glm::quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
  (void)transform.LocalToWorld();  // fresh again, so the next move by hand shows in the stamp
  stamp_ = transform.ChangeStamp();
}

void BodyProxy::AddImpulse(const glm::vec3& impulse) {
  if (dynamic_ && inWorld_) {
    body_->activate(true);
    body_->applyCentralImpulse(ToBullet(impulse));
  }
}

void BodyProxy::AddAngularImpulse(const glm::vec3& impulse) {
  if (dynamic_ && inWorld_) {
    body_->activate(true);
    body_->applyTorqueImpulse(ToBullet(impulse));
  }
}

glm::vec3 BodyProxy::Velocity() const {
  return dynamic_ ? FromBullet(body_->getLinearVelocity()) : glm::vec3(0.0F);
}

glm::vec3 BodyProxy::AngularVelocity() const {
  return dynamic_ ? FromBullet(body_->getAngularVelocity()) : glm::vec3(0.0F);
}

void BodyProxy::BuildShape() {
  shapeDirty_ = false;
  while (compound_->getNumChildShapes() > 0) {
    compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
  }
  pieces_.clear();
  const auto use = dynamic_ ? ColliderShape::Use::SimulatedBody : ColliderShape::Use::KinematicBody;
  for (const auto& component : Object().Components()) {
    const auto* collider = dynamic_cast<const Collider*>(component.get());
    if (collider == nullptr || !collider->IsAlive() || !collider->IsInWorld()) {
      continue;
    }
    std::string problem;  // the collider's own query object already reported it
    ColliderShape piece = ColliderShape::Build(*collider, scale_, meshes_, use, problem);
    if (piece.shape == nullptr) {
      continue;
    }
    // The body's frame is the object's unscaled world frame.
    btTransform local;
    local.setIdentity();
    local.setOrigin(ToBullet(piece.localOrigin * scale_));
    compound_->addChildShape(local, piece.shape.get());
    pieces_.push_back(std::move(piece));
  }
  compound_->recalculateLocalAabb();
}

void BodyProxy::ApplyMass() {
  if (!dynamic_) {
    body_->setMassProps(0.0F, btVector3(0, 0, 0));
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->updateInertiaTensor();
    return;
  }
  const float mass = rigidbody_.Mass();
  btVector3 inertia(0.1F * mass, 0.1F * mass, 0.1F * mass);  // a plain ball if nothing is there
  if (compound_->getNumChildShapes() == 1) {
    // One piece: its own inertia, shifted to the object's origin (the body's centre).
    compound_->getChildShape(0)->calculateLocalInertia(mass, inertia);
    const btVector3 d = compound_->getChildTransform(0).getOrigin();
    inertia += mass * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                d.x() * d.x() + d.y() * d.y());
  } else if (compound_->getNumChildShapes() > 1) {
    compound_->calculateLocalInertia(mass, inertia);
  }
  body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  body_->setMassProps(mass, inertia);
  body_->updateInertiaTensor();
}

void BodyProxy::Enter() {
  if (inWorld_) {
    return;
  }
  scene_.World().addRigidBody(body_.get(), kBodyGroup, kBodyMask);
  // Kinematic bodies must never sleep, or they stop pushing; simulated ones start awake.
  body_->forceActivationState(dynamic_ ? ACTIVE_TAG : DISABLE_DEACTIVATION);
  body_->setDeactivationTime(0.0F);
  inWorld_ = true;
}

void BodyProxy::Leave() {
  if (inWorld_) {
    scene_.World().removeRigidBody(body_.get());
    inWorld_ = false;
  }
}

void BodyProxy::TakePlacement() {
  Transform& transform = Object().GetTransform();
  const glm::vec3 position = transform.Position();
  const glm::quat rotation = transform.Rotation();
  const btTransform placement(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                              ToBullet(position));
  body_->setWorldTransform(placement);
  body_->setInterpolationWorldTransform(placement);
  stamp_ = transform.ChangeStamp();
  if (inWorld_) {
    scene_.World().updateSingleAabb(body_.get());
  }
}

}  // namespace skyhop
