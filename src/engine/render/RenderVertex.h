#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace skyhop {

// How the fragment stage shapes a vertex's surface (the second flag byte).
enum class SurfaceForm : std::uint8_t {
  Solid = 0,
  Blob = 1,  // soft dark disc: blob shadows
  Glow = 2,  // fades from the centre: soft particles
  Dot = 3,   // round with a smooth rim
  Text = 4,  // coverage from the glyph image
};

// One vertex of the frame's batched geometry, already in world space: every mesh, particle,
// shadow and glyph of a frame shares this format so that each pass is a single draw.
struct RenderVertex {
  glm::vec3 position{0.0F};
  glm::i8vec4 normal{0};   // unit normal times 127
  glm::u8vec4 color{255};  // straight alpha
  glm::vec2 uv{0.0F};
  // lit (0/1), SurfaceForm, additive (0/1), fog amount (0..255).
  glm::u8vec4 flags{0};
};

// Vertices and triangle indices of one pass.
struct VertexBatch {
  std::vector<RenderVertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  [[nodiscard]] std::uint32_t NextIndex() const {
    return static_cast<std::uint32_t>(vertices.size());
  }
};

}  // namespace skyhop
