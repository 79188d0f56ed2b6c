/*
 * Stores the new mesh before calling ShapeChanged, because the rebuild reads it back through
 * GetMesh.
 */
#include "engine/physics/MeshCollider.h"

#include <utility>

namespace skyhop {

MeshCollider::MeshCollider(std::shared_ptr<const Mesh> mesh)
    : Cloneable(Kind::Mesh), mesh_(std::move(mesh)) {}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

}  // namespace skyhop
