#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace skyhop {

struct Mesh;

// The physics side of one mesh: a copy of its usable triangles with Bullet's triangle tree over
// them, and the corners of its convex hull. Shared by every collider of that mesh.
class MeshShape {
 public:
  explicit MeshShape(const Mesh& mesh);
  ~MeshShape();
  MeshShape(const MeshShape&) = delete;
  MeshShape& operator=(const MeshShape&) = delete;

  // False when no triangle has a finite, non-zero area with indices inside the mesh.
  [[nodiscard]] bool Usable() const { return tree_ != nullptr; }
  // Triangles dropped because an index pointed outside the mesh or a corner was not finite.
  [[nodiscard]] std::size_t BrokenTriangles() const { return broken_; }
  // The shared, unscaled triangle tree; only when Usable().
  [[nodiscard]] btBvhTriangleMeshShape& Tree() const { return *tree_; }
  // Corners of the convex hull of the usable triangles, found on the first call: only a
  // simulated body asks, and most meshes only ever serve queries and kinematic bodies.
  [[nodiscard]] const std::vector<glm::vec3>& HullPoints() const;

 private:
  std::vector<float> vertices_;
  std::vector<int> indices_;
  // The usable triangles' corners, cut down to the hull's on the first HullPoints().
  mutable std::vector<glm::vec3> hull_;
  mutable bool hullFound_ = false;
  std::size_t broken_ = 0;
  std::unique_ptr<btTriangleIndexVertexArray> triangles_;
  std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

}  // namespace skyhop
