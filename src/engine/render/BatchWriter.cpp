#include "engine/render/BatchWriter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/gfx/Mesh.h"

namespace skyhop {

namespace {
// Rounds to the nearest byte; cheaper than lround, which dominated batching.
std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255.0F + 0.5F);
}
}  // namespace

glm::u8vec4 BatchWriter::PackColor(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

glm::i8vec4 BatchWriter::PackNormal(const glm::vec3& normal) {
  const auto pack = [](float value) {
    const float scaled = std::clamp(value, -1.0F, 1.0F) * 127.0F;
    return static_cast<std::int8_t>(scaled + (scaled >= 0.0F ? 0.5F : -0.5F));
  };
  return {pack(normal.x), pack(normal.y), pack(normal.z), 0};
}

glm::u8vec4 BatchWriter::Flags(bool lit, SurfaceForm form, bool additive, bool fogged) {
  return glm::u8vec4(lit ? 1U : 0U, static_cast<unsigned>(form), additive ? 1U : 0U,
                     fogged ? 255U : 0U);
}

void BatchWriter::AddMesh(const Mesh& mesh, const glm::mat4& model, const Color& tint,
                          glm::u8vec4 flags, bool opaque) {
  const std::uint32_t base = batch_.NextIndex();
  const glm::mat3 linear(model);
  const glm::vec3 translation(model[3]);
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  const bool hasColors = mesh.colors.size() == mesh.positions.size();
  const bool hasNormals = mesh.normals.size() == mesh.positions.size();
  const glm::vec4 tintVector(tint.r, tint.g, tint.b, opaque ? 1.0F : tint.a);
  const glm::u8vec4 plainColor =
      PackColor({tintVector.r, tintVector.g, tintVector.b, tintVector.a});
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    RenderVertex vertex;
    vertex.position = linear * mesh.positions[i] + translation;
    const glm::vec3 normal = hasNormals ? normalMatrix * mesh.normals[i] : glm::vec3(0, 1, 0);
    const float lengthSquared = glm::dot(normal, normal);
    vertex.normal = PackNormal(lengthSquared > 0.0F ? normal * (1.0F / std::sqrt(lengthSquared))
                                                    : glm::vec3(0, 1, 0));
    if (hasColors) {
      const glm::vec4 c = mesh.colors[i] * tintVector;
      vertex.color = PackColor({c.r, c.g, c.b, opaque ? 1.0F : c.a});
    } else {
      vertex.color = plainColor;
    }
    vertex.flags = flags;
    batch_.vertices.push_back(vertex);
  }
  // A mirroring placement turns faces inside out unless the winding flips with it.
  const bool mirrored = glm::determinant(linear) < 0.0F;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t a = base + mesh.indices[t];
    const std::uint32_t b = base + mesh.indices[t + 1];
    const std::uint32_t c = base + mesh.indices[t + 2];
    batch_.indices.push_back(a);
    batch_.indices.push_back(mirrored ? c : b);
    batch_.indices.push_back(mirrored ? b : c);
  }
}

void BatchWriter::AddQuad(const std::array<glm::vec3, 4>& corners,
                          const std::array<glm::vec2, 4>& uvs, const glm::vec3& normal,
                          glm::u8vec4 color, glm::u8vec4 flags) {
  const std::uint32_t base = batch_.NextIndex();
  const glm::i8vec4 packedNormal = PackNormal(normal);
  for (std::size_t k = 0; k < 4; ++k) {
    RenderVertex vertex;
    vertex.position = corners[k];
    vertex.normal = packedNormal;
    vertex.color = color;
    vertex.uv = uvs[k];
    vertex.flags = flags;
    batch_.vertices.push_back(vertex);
  }
  const glm::vec3 face = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  if (glm::dot(face, normal) >= 0.0F) {
    batch_.indices.insert(batch_.indices.end(),
                          {base, base + 1, base + 2, base, base + 2, base + 3});
  } else {
    batch_.indices.insert(batch_.indices.end(),
                          {base, base + 2, base + 1, base, base + 3, base + 2});
  }
}

}  // namespace skyhop
