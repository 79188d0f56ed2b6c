#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

class btCollisionShape;

namespace skyhop {

class Collider;
class MeshShape;
class MeshShapeCache;

// A collider's authored shape turned into a Bullet shape at one scale, with its origin in the
// object's local space. Empty (no shape) when the collider cannot take part as it stands.
struct ColliderShape {
  // What the shape is for. Queries get exact shapes: boxes without Bullet's rounding margin and
  // meshes as their surface. Bodies get the margin that keeps contacts steady, and a simulated
  // body takes a mesh's convex hull (Bullet moves no triangle soup).
  enum class Use { Query, KinematicBody, SimulatedBody };

  // Builds the shape of `collider` scaled by `scale` (the object's world scale). `problem`
  // receives a line about bad authored data, and stays empty when the collider is just
  // flattened or has no mesh yet.
  static ColliderShape Build(const Collider& collider, const glm::vec3& scale,
                             MeshShapeCache& meshes, Use use, std::string& problem);

  ColliderShape();
  ~ColliderShape();
  ColliderShape(ColliderShape&& other) noexcept;
  ColliderShape& operator=(ColliderShape&& other) noexcept;

  std::shared_ptr<const MeshShape> mesh;  // keeps a shared triangle tree alive under `shape`
  std::unique_ptr<btCollisionShape> shape;
  glm::vec3 localOrigin{0.0F};  // in the object's unscaled local space
};

}  // namespace skyhop
