#pragma once

#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/gfx/Mesh.h"

namespace skyhop {

// Makes the game's procedural meshes: low-poly primitives, and one mesh merged from several
// placed and tinted parts (a coin from cylinders, a spinner from boxes around a hub).
class MeshBuilder {
 public:
  // Primitives centred on the origin; segment counts set how round they look.
  static Mesh Box(const glm::vec3& size);
  // A box whose edges and corners are rounded with `radius`; segments = 1 gives a bevel.
  static Mesh RoundedBox(const glm::vec3& size, float radius, int segments = 2);
  // Axis along y.
  static Mesh Cylinder(float radius, float height, int segments = 12);
  // Base at -height / 2, tip at +height / 2.
  static Mesh Cone(float radius, float height, int segments = 12);
  static Mesh Sphere(float radius, int rings = 8, int segments = 12);
  // Lies in the xz plane around the y axis.
  static Mesh Torus(float majorRadius, float minorRadius, int majorSegments = 16,
                    int minorSegments = 8);
  // In the xy plane, facing -z (towards a camera that looks along +z); uvs 0..1.
  static Mesh Quad(const glm::vec2& size);
  // In the xz plane, facing up; uvs 0..1.
  static Mesh Plane(const glm::vec2& size);
  // The same surface with one normal per triangle: the faceted look.
  static Mesh Faceted(const Mesh& mesh);
  // A placement matrix: translate, then rotate by Euler degrees (z, x, y), then scale.
  static glm::mat4 Placement(const glm::vec3& position, const glm::vec3& eulerDegrees = {},
                             const glm::vec3& scale = glm::vec3(1.0F));

  // Adds a part placed by `transform` and tinted by `tint` (multiplied into its own colours).
  MeshBuilder& Add(const Mesh& part, const glm::mat4& transform = glm::mat4(1.0F),
                   const Color& tint = {});
  // The merged mesh; it always carries vertex colours.
  [[nodiscard]] Mesh Build() const { return mesh_; }
  [[nodiscard]] std::shared_ptr<const Mesh> BuildShared() const {
    return std::make_shared<const Mesh>(mesh_);
  }

 private:
  Mesh mesh_;
};

}  // namespace skyhop
