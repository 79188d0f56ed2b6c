#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace skyhop {

class GameObject;

enum class Space { Self, World };

// Placement of a scene object: local position, rotation and scale relative to its parent, and
// the world placement derived from them (cached until something above or here moves).
// Axes: x right, y up, z forward. Euler angles are degrees, applied z, then x, then y.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] GameObject& Owner() const { return *owner_; }
  // The parent's transform, or null for a root object.
  [[nodiscard]] Transform* Parent() const;
  // Re-parents the object; keepWorld keeps its world placement, otherwise its local one.
  void SetParent(Transform* parent, bool keepWorld = true);

  [[nodiscard]] glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position);
  [[nodiscard]] glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation);
  [[nodiscard]] glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale);
  [[nodiscard]] glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  [[nodiscard]] glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  [[nodiscard]] glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);
  [[nodiscard]] glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  // World scale along the object's own axes (exact when no parent is rotated and skewed).
  [[nodiscard]] glm::vec3 LossyScale() const;

  [[nodiscard]] glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  [[nodiscard]] glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  [[nodiscard]] glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

  // Turns by Euler angles (degrees) about the object's own axes or the world's.
  void Rotate(const glm::vec3& degrees, Space space = Space::Self);
  // Turns the object about a world point and axis; both position and rotation change.
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  // Faces the forward axis at a world point, keeping up as close to worldUp as it can.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  [[nodiscard]] const glm::mat4& LocalToWorld() const;
  [[nodiscard]] glm::mat4 WorldToLocal() const;
  [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
  [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& local) const;

  // Grows whenever the world placement may have changed; lets caches (physics, rendering)
  // skip objects that did not move.
  [[nodiscard]] std::uint64_t ChangeStamp() const { return changeStamp_; }

  // Degrees <-> quaternion in this engine's Euler convention.
  static glm::quat FromEuler(const glm::vec3& degrees);
  static glm::vec3 ToEuler(const glm::quat& rotation);

 private:
  friend class GameObject;
  friend class World;
  // The world placement may have changed: this and everything below is marked stale.
  void MarkMoved();
  // Only the object's own turn changed: its world position stays valid, all below is stale.
  void MarkTurned();
  void Refresh() const;

  GameObject* owner_;
  glm::vec3 localPosition_{0.0F};
  glm::quat localRotation_{1.0F, 0.0F, 0.0F, 0.0F};
  glm::vec3 localScale_{1.0F};
  mutable glm::mat4 localToWorld_{1.0F};
  mutable glm::quat worldRotation_{1.0F, 0.0F, 0.0F, 0.0F};
  // The matrix and world rotation need working out again.
  mutable bool stale_ = true;
  // The world position (the matrix's last column) needs it too; a turn alone leaves it valid,
  // so an object spinning in place answers Position() without its matrix.
  mutable bool positionStale_ = true;
  // Something read the placement since the last mark without refreshing it: the next mark
  // must grow the stamp and reach the children, as it would after a refresh.
  mutable bool seenWhileStale_ = false;
  std::uint64_t changeStamp_ = 1;
};

}  // namespace skyhop
