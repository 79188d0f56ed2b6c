#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/gfx/Mesh.h"

namespace skyhop {

class Random;
struct ParticleShape;

// Draws birth points and directions from an emission shape, in the shape's own space
// (before its position, rotation and scale). Keeps the area table of the last mesh it saw.
class ParticleShapeSampler {
 public:
  struct Sample {
    glm::vec3 position{0.0F};
    glm::vec3 direction{0.0F, 0.0F, 1.0F};  // unit length
  };

  [[nodiscard]] Sample Draw(const ParticleShape& shape, Random& random);

 private:
  Sample DrawOnMesh(const Mesh& mesh, Random& random);

  std::shared_ptr<const Mesh> tableMesh_;  // held so its address stays its own
  std::vector<float> cumulativeArea_;      // per triangle, running total
};

// A direction drawn uniformly over the unit sphere.
[[nodiscard]] glm::vec3 RandomDirection(Random& random);

}  // namespace skyhop
