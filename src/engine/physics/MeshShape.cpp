#include "engine/physics/MeshShape.h"

#include <array>
#include <cmath>

#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>
#include <glm/geometric.hpp>

#include "engine/gfx/Mesh.h"
#include "engine/physics/FiniteVector.h"

namespace skyhop {

namespace {
// Smaller triangles add nothing a query could hit and upset the tree's bounds.
constexpr float kMinDoubleArea = 1e-12F;

}  // namespace

MeshShape::MeshShape(const Mesh& mesh) {
  const std::size_t vertexCount = mesh.positions.size();
  std::vector<int> remap(vertexCount, -1);
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::array<std::uint32_t, 3> corner = {mesh.indices[t], mesh.indices[t + 1],
                                                 mesh.indices[t + 2]};
    if (corner[0] >= vertexCount || corner[1] >= vertexCount || corner[2] >= vertexCount ||
        !IsFinite(mesh.positions[corner[0]]) || !IsFinite(mesh.positions[corner[1]]) ||
        !IsFinite(mesh.positions[corner[2]])) {
      ++broken_;
      continue;
    }
    const glm::vec3& a = mesh.positions[corner[0]];
    const glm::vec3 doubleArea =
        glm::cross(mesh.positions[corner[1]] - a, mesh.positions[corner[2]] - a);
    if (glm::dot(doubleArea, doubleArea) <= kMinDoubleArea * kMinDoubleArea) {
      continue;  // a sliver or a point: harmless, just useless
    }
    for (const std::uint32_t index : corner) {
      if (remap[index] < 0) {
        remap[index] = static_cast<int>(hull_.size());
        hull_.push_back(mesh.positions[index]);
        vertices_.insert(vertices_.end(), {mesh.positions[index].x, mesh.positions[index].y,
                                           mesh.positions[index].z});
      }
      indices_.push_back(remap[index]);
    }
  }
  if (indices_.empty()) {
    hull_.clear();
    return;
  }

  triangles_ = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(indices_.size() / 3), indices_.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(vertices_.size() / 3), vertices_.data(),
      static_cast<int>(3 * sizeof(float)));
  tree_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true, true);
}

MeshShape::~MeshShape() = default;

const std::vector<glm::vec3>& MeshShape::HullPoints() const {
  if (hullFound_ || vertices_.empty()) {
    return hull_;
  }
  hullFound_ = true;
  // Keep only the hull's corners: a body's support search runs over every point it holds.
  btConvexHullComputer computer;
  computer.compute(vertices_.data(), static_cast<int>(3 * sizeof(float)),
                   static_cast<int>(vertices_.size() / 3), 0.0F, 0.0F);
  if (computer.vertices.size() > 0) {
    hull_.clear();
    for (int i = 0; i < computer.vertices.size(); ++i) {
      const btVector3& corner = computer.vertices[i];
      hull_.emplace_back(corner.x(), corner.y(), corner.z());
    }
  }
  return hull_;
}

}  // namespace skyhop
