#include "engine/core/Transform.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace skyhop {

namespace {
// Maps an angle to 0 or more and below 360: 725 becomes 5, and -90 becomes 270.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0F);
  if (wrapped < 0.0F) {
    wrapped += 360.0F;
  }
  // fmod of a tiny negative value can land exactly on 360 after the addition.
  return wrapped >= 360.0F ? 0.0F : wrapped;
}
}  // namespace

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
  const glm::vec3 radians = glm::radians(degrees);
  const glm::quat yaw = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
  // A turn about y alone (every spinning item, each frame) skips two sines and cosines: a
  // +0 angle's quaternion is exactly (1, +0, +0, +0), so the products below are unchanged.
  const glm::quat none(1.0F, 0.0F, 0.0F, 0.0F);
  const bool noPitch = degrees.x == 0.0F && !std::signbit(degrees.x);
  const bool noRoll = degrees.z == 0.0F && !std::signbit(degrees.z);
  const glm::quat pitch = noPitch ? none : glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
  const glm::quat roll = noRoll ? none : glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
  return yaw * pitch * roll;
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
  // R = Ry * Rx * Rz; glm matrices are column-major, so R(row, col) = m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinPitch = glm::clamp(-m[2][1], -1.0F, 1.0F);
  // asin answers within -90 to 90, so a pitch of 100 comes back as 80 with yaw and roll turned by
  // 180: the same rotation in other numbers.
  float x = std::asin(sinPitch);
  float y = 0.0F;
  float z = 0.0F;
  // The limit lies about 0.26 degrees from vertical; closer in, the atan2 arguments shrink toward
  // zero and rounding would swamp them.
  if (std::abs(sinPitch) < 0.99999F) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: yaw and roll share one axis, put it all in yaw.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  const glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Transform* Transform::Parent() const {
  GameObject* parent = owner_->Parent();
  return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  owner_->GetWorld().Reparent(*owner_, parent != nullptr ? &parent->Owner() : nullptr, keepWorld);
}

void Transform::MarkMoved() {
  if (stale_ && !seenWhileStale_) {
    positionStale_ = true;
    return;  // already stale, and so is everything below
  }
  stale_ = true;
  positionStale_ = true;
  seenWhileStale_ = false;
  ++changeStamp_;
  for (const auto& child : owner_->children_) {
    child->transform_.MarkMoved();
  }
}

void Transform::MarkTurned() {
  if (stale_ && !seenWhileStale_) {
    return;  // already stale, and so is everything below
  }
  stale_ = true;
  seenWhileStale_ = false;
  ++changeStamp_;
  for (const auto& child : owner_->children_) {
    child->transform_.MarkMoved();
  }
}

void Transform::Refresh() const {
  if (!stale_) {
    return;
  }
  // Translation x rotation x scale, written out: the scaled rotation columns and the position,
  // the same values as the three full matrix products give (a zero may differ in its sign) for
  // a third of the work; every object that moves pays this once a frame.
  const glm::mat3 rotation = glm::mat3_cast(localRotation_);
  glm::mat4 local;
  for (int column = 0; column < 3; ++column) {
    local[column] = glm::vec4(rotation[column] * localScale_[column], 0.0F);
  }
  local[3] = glm::vec4(localPosition_, 1.0F);
  if (const Transform* parent = Parent()) {
    localToWorld_ = parent->LocalToWorld() * local;
    worldRotation_ = parent->Rotation() * localRotation_;
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
  }
  stale_ = false;
  positionStale_ = false;
  seenWhileStale_ = false;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  MarkMoved();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkTurned();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  MarkMoved();
}

glm::vec3 Transform::LocalEulerAngles() const {
  return ToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(FromEuler(degrees));
}

glm::vec3 Transform::Position() const {
  if (stale_ && !positionStale_) {
    // The last column depends on the parent's matrix and the local position alone, and
    // neither changed since it was worked out.
    seenWhileStale_ = true;
    return {localToWorld_[3]};
  }
  return {LocalToWorld()[3]};
}

void Transform::SetPosition(const glm::vec3& position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
  if (!stale_) {
    return worldRotation_;
  }
  // The product the refresh would store, without the matrix it also builds.
  seenWhileStale_ = true;
  const Transform* parent = Parent();
  return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

// Takes the parent's turn off the left: under a parent at yaw 90, a wanted world yaw of 120 is
// stored as 30.
void Transform::SetRotation(const glm::quat& rotation) {
  const Transform* parent = Parent();
  SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const {
  return ToEuler(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(FromEuler(degrees));
}

glm::vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::Rotate(const glm::vec3& degrees, Space space) {
  const glm::quat turn = FromEuler(degrees);
  // A turn multiplied on the right acts about the object's own axes, on the left about the
  // world's.
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * Rotation());
  }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  if (glm::length(axis) <= 0.0F) {
    return;
  }
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 direction = target - Position();
  // A target at the object's own position gives no direction to normalise, so the rotation stays.
  if (glm::length(direction) <= 1e-6F) {
    return;
  }
  SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

const glm::mat4& Transform::LocalToWorld() const {
  Refresh();
  return localToWorld_;
}

glm::mat4 Transform::WorldToLocal() const {
  return glm::inverse(LocalToWorld());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return {LocalToWorld() * glm::vec4(local, 1.0F)};
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return {WorldToLocal() * glm::vec4(world, 1.0F)};
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
  return Rotation() * local;
}

}  // namespace skyhop
