#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace skyhop {

struct Mesh;

// Triangle geometry in its object's local space: an exact surface for queries and for static or
// kinematic bodies, its convex hull on a body that simulates. Instances of one mesh share the
// triangle tree.
class MeshCollider final : public Cloneable<MeshCollider, Collider> {
 public:
  MeshCollider() : Cloneable(Kind::Mesh) {}
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh);

  [[nodiscard]] const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh);

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace skyhop
