#include "engine/render/ParticleShapeSampler.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "engine/render/ParticleSettings.h"

namespace skyhop {

glm::vec3 RandomDirection(Random& random) {
  for (;;) {
    const glm::vec3 point = random.InsideUnitSphere();
    const float length = glm::length(point);
    if (length > 1e-3F) {
      return point / length;
    }
  }
}

ParticleShapeSampler::Sample ParticleShapeSampler::Draw(const ParticleShape& shape,
                                                        Random& random) {
  Sample sample;
  switch (shape.type) {
    case EmitShape::Sphere: {
      const glm::vec3 direction = RandomDirection(random);
      const float distance =
          shape.fromShell ? shape.radius : shape.radius * std::cbrt(random.Value());
      sample.position = direction * distance;
      sample.direction = direction;
      break;
    }
    case EmitShape::Cone: {
      const float around = random.Range(0.0F, glm::two_pi<float>());
      const float reach = std::sqrt(random.Value());  // uniform over the disc
      const float tilt = glm::radians(std::clamp(shape.angle, 0.0F, 90.0F)) * reach;
      sample.position = glm::vec3(std::cos(around), std::sin(around), 0.0F) * shape.radius * reach;
      sample.direction = glm::vec3(std::sin(tilt) * std::cos(around),
                                   std::sin(tilt) * std::sin(around), std::cos(tilt));
      break;
    }
    case EmitShape::Box: {
      const glm::vec3 half = shape.boxSize * 0.5F;
      sample.position = {random.Range(-half.x, half.x), random.Range(-half.y, half.y),
                         random.Range(-half.z, half.z)};
      sample.direction = {0.0F, 0.0F, 1.0F};
      break;
    }
    case EmitShape::Mesh:
      if (shape.mesh != nullptr && shape.mesh->TriangleCount() > 0) {
        if (shape.mesh != tableMesh_) {
          tableMesh_ = shape.mesh;
          cumulativeArea_.clear();
        }
        sample = DrawOnMesh(*shape.mesh, random);
      } else {
        sample.direction = RandomDirection(random);
      }
      break;
  }
  if (shape.randomizeDirection > 0.0F) {
    const glm::vec3 mixed = glm::mix(sample.direction, RandomDirection(random),
                                     std::clamp(shape.randomizeDirection, 0.0F, 1.0F));
    const float length = glm::length(mixed);
    sample.direction = length > 1e-4F ? mixed / length : RandomDirection(random);
  }
  return sample;
}

ParticleShapeSampler::Sample ParticleShapeSampler::DrawOnMesh(const Mesh& mesh, Random& random) {
  const auto corner = [&](std::size_t triangle, int k) {
    return mesh.positions[mesh.indices[triangle * 3 + static_cast<std::size_t>(k)]];
  };
  if (cumulativeArea_.empty()) {
    float total = 0.0F;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
      total += glm::length(glm::cross(corner(t, 1) - corner(t, 0), corner(t, 2) - corner(t, 0)));
      cumulativeArea_.push_back(total);
    }
  }
  Sample sample;
  const float total = cumulativeArea_.back();
  if (total <= 0.0F) {
    sample.position = corner(0, 0);
    sample.direction = RandomDirection(random);
    return sample;
  }
  const float pick = random.Value() * total;
  const auto found = std::lower_bound(cumulativeArea_.begin(), cumulativeArea_.end(), pick);
  const auto triangle = static_cast<std::size_t>(std::min<std::ptrdiff_t>(
      found - cumulativeArea_.begin(), static_cast<std::ptrdiff_t>(cumulativeArea_.size()) - 1));
  // Uniform over the triangle: fold the unit square's far half back in.
  float u = random.Value();
  float v = random.Value();
  if (u + v > 1.0F) {
    u = 1.0F - u;
    v = 1.0F - v;
  }
  const glm::vec3 a = corner(triangle, 0);
  const glm::vec3 b = corner(triangle, 1);
  const glm::vec3 c = corner(triangle, 2);
  sample.position = a + (b - a) * u + (c - a) * v;
  const glm::vec3 face = glm::cross(b - a, c - a);
  const float length = glm::length(face);
  sample.direction = length > 0.0F ? face / length : RandomDirection(random);
  return sample;
}

}  // namespace skyhop
