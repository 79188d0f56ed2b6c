#pragma once

#include <array>

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/RenderVertex.h"

namespace skyhop {

struct Mesh;

// Appends world-space geometry to a VertexBatch: placed meshes and single quads, always
// wound front-facing.
class BatchWriter {
 public:
  explicit BatchWriter(VertexBatch& batch) : batch_(batch) {}

  // `mesh` placed by `model`, its vertex colours times `tint`; `opaque` forces alpha to 1.
  void AddMesh(const Mesh& mesh, const glm::mat4& model, const Color& tint, glm::u8vec4 flags,
               bool opaque);
  // A quad from corners in order around its edge, facing `normal`.
  void AddQuad(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uvs,
               const glm::vec3& normal, glm::u8vec4 color, glm::u8vec4 flags);

  // 0..1 floats to bytes, clamped.
  static glm::u8vec4 PackColor(const Color& color);
  static glm::i8vec4 PackNormal(const glm::vec3& normal);
  static glm::u8vec4 Flags(bool lit, SurfaceForm form, bool additive, bool fogged);

 private:
  VertexBatch& batch_;
};

}  // namespace skyhop
