#pragma once

#include <cstdint>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace skyhop {

// Axis-aligned box, in whatever space its owner says.
struct Bounds {
  glm::vec3 min{0.0F};
  glm::vec3 max{0.0F};
  [[nodiscard]] glm::vec3 Center() const { return (min + max) * 0.5F; }
  [[nodiscard]] glm::vec3 Size() const { return max - min; }
  // Half the size along each axis.
  [[nodiscard]] glm::vec3 Extents() const { return (max - min) * 0.5F; }
};

// Triangle geometry shared by renderers and mesh colliders (hold it in a shared_ptr<const Mesh>).
// Vertex attributes are parallel arrays; colours and texture coordinates may be empty.
// Front faces wind so that cross(b - a, c - a) points out of the surface: in this left-handed
// world that is clockwise as seen from outside.
struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> colors;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;  // three per triangle

  [[nodiscard]] std::size_t TriangleCount() const { return indices.size() / 3; }
  // The box around all positions (zero-sized at the origin for an empty mesh).
  [[nodiscard]] Bounds ComputeBounds() const {
    if (positions.empty()) {
      return {};
    }
    Bounds bounds{positions.front(), positions.front()};
    for (const glm::vec3& p : positions) {
      bounds.min = glm::min(bounds.min, p);
      bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
  }
};

}  // namespace skyhop
