#include "engine/render/MeshRenderer.h"

#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SystemRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"

namespace skyhop {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Cloneable(other), material_(other.material_), castsBlobShadow_(other.castsBlobShadow_) {}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<skyhop::Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

skyhop::Material& MeshRenderer::Material() {
  if (!ownsMaterial_) {
    material_ = material_ != nullptr ? std::make_shared<skyhop::Material>(*material_)
                                     : std::make_shared<skyhop::Material>();
    ownsMaterial_ = true;
  }
  return *material_;
}

const Mesh* MeshRenderer::GetMesh() const {
  const MeshFilter* filter = Owner().GetComponent<MeshFilter>();
  return filter != nullptr ? filter->SharedMesh().get() : nullptr;
}

std::shared_ptr<const Mesh> MeshRenderer::GetSharedMesh() const {
  const MeshFilter* filter = Owner().GetComponent<MeshFilter>();
  return filter != nullptr ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
  const Transform& transform = GetTransform();
  std::shared_ptr<const Mesh> mesh = GetSharedMesh();
  if (mesh == nullptr) {
    const glm::vec3 position = transform.Position();
    return {position, position};
  }
  // Meshes are shared as const: a mesh's own box is found once, and a spinning object only
  // moves that box, never its vertices again.
  if (cachedMesh_ != mesh) {
    cachedMeshBounds_ = mesh->ComputeBounds();
    cachedMesh_ = std::move(mesh);
    cachedStamp_ = 0;
  }
  if (cachedStamp_ != transform.ChangeStamp()) {
    cachedBounds_ = TransformBounds(cachedMeshBounds_, transform.LocalToWorld());
    cachedStamp_ = transform.ChangeStamp();
  }
  return cachedBounds_;
}

Bounds TransformBounds(const Bounds& bounds, const glm::mat4& transform) {
  // Centre and extents through the absolute matrix: exact for the box of a transformed box.
  const glm::vec3 center(transform * glm::vec4(bounds.Center(), 1.0F));
  const glm::vec3 extents = bounds.Extents();
  glm::vec3 world(0.0F);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      world[row] += std::abs(transform[column][row]) * extents[column];
    }
  }
  return {center - world, center + world};
}

void MeshRenderer::OnEnable() {
  Systems().Get<RenderSystem>().Add(*this);
}

void MeshRenderer::OnDisable() {
  Systems().Get<RenderSystem>().Remove(*this);
}

}  // namespace skyhop
