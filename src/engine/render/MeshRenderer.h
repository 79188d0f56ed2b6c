#pragma once

#include <cstdint>
#include <memory>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/gfx/Mesh.h"
#include "engine/render/Material.h"

namespace skyhop {

class MeshFilter;

// Draws its object's MeshFilter mesh with a material. The material is shared until something
// writes through Material(), which gives this renderer its own copy (once); SharedMaterial()
// always reaches the material in use without copying. Switch drawing off with SetEnabled.
class MeshRenderer final : public Cloneable<MeshRenderer> {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<skyhop::Material> material)
      : material_(std::move(material)) {}
  // A clone shares the material it was cloned with and makes its own copy on its first write.
  MeshRenderer(const MeshRenderer& other);

  // The material in use, shared with whoever else holds it (may be null).
  [[nodiscard]] const std::shared_ptr<skyhop::Material>& SharedMaterial() const {
    return material_;
  }
  // Shares `material` from now on; a later Material() copies it again.
  void SetSharedMaterial(std::shared_ptr<skyhop::Material> material);
  // This renderer's own material, copied from the shared one on first use (a fresh white
  // material when there was none). Writes to it change only this renderer.
  skyhop::Material& Material();
  [[nodiscard]] bool HasOwnMaterial() const { return ownsMaterial_; }

  // A soft dark disc on the surface below the object (cheap shadow for small things).
  [[nodiscard]] bool CastsBlobShadow() const { return castsBlobShadow_; }
  void SetCastsBlobShadow(bool casts) { castsBlobShadow_ = casts; }

  // The mesh's bounds in world space (an axis-aligned box around the transformed mesh box);
  // zero-sized at the object's position when there is no mesh. Needs no GPU.
  [[nodiscard]] Bounds WorldBounds() const;
  // The mesh from the object's MeshFilter, or null.
  [[nodiscard]] const Mesh* GetMesh() const;
  [[nodiscard]] std::shared_ptr<const Mesh> GetSharedMesh() const;

 protected:
  // Registers with the render system while active and enabled.
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<skyhop::Material> material_;
  bool ownsMaterial_ = false;
  bool castsBlobShadow_ = false;
  // WorldBounds cache: the mesh's own box while the mesh stays the same, and the world box
  // while the transform stamp does too.
  mutable Bounds cachedMeshBounds_;
  mutable Bounds cachedBounds_;
  mutable std::uint64_t cachedStamp_ = 0;
  mutable std::shared_ptr<const Mesh> cachedMesh_;  // kept alive so its address stays its own
};

// An axis-aligned box in another space: the box around the eight transformed corners.
[[nodiscard]] Bounds TransformBounds(const Bounds& bounds, const glm::mat4& transform);

}  // namespace skyhop
