#pragma once

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/gfx/Mesh.h"

namespace skyhop {

// Holds the mesh an object shows (its MeshRenderer draws it). The mesh is shared, never copied:
// clones and templates point at the same geometry.
class MeshFilter final : public Cloneable<MeshFilter> {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}

  [[nodiscard]] const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace skyhop
