#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Transform.h"

namespace skyhop {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();

// Writes vertices and triangles; every triangle is wound from an outward hint, so no builder
// below has to get the winding right by hand.
class Writer {
 public:
  explicit Writer(Mesh& mesh) : mesh_(mesh) {}

  std::uint32_t Vertex(const glm::vec3& position, const glm::vec3& normal) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(glm::normalize(normal));
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
  }
  std::uint32_t Vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    mesh_.uvs.push_back(uv);
    return Vertex(position, normal);
  }

  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& outward) {
    const glm::vec3& pa = mesh_.positions[a];
    const glm::vec3 face = glm::cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
    if (glm::dot(face, face) < 1e-14F) {
      return;  // degenerate (a pole or a zero-sized side)
    }
    if (glm::dot(face, outward) < 0.0F) {
      std::swap(b, c);
    }
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Triangle(a, b, c, mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c]);
  }
  // Two triangles a-b-c and a-c-d of a quad given in order around its edge.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

 private:
  Mesh& mesh_;
};

// A flat rectangle centred at `center`, spanning 2 * u and 2 * v, facing `normal`.
void FlatFace(Writer& out, const glm::vec3& center, const glm::vec3& u, const glm::vec3& v,
              const glm::vec3& normal) {
  const std::uint32_t a = out.Vertex(center - u - v, normal, {0.0F, 0.0F});
  const std::uint32_t b = out.Vertex(center + u - v, normal, {1.0F, 0.0F});
  const std::uint32_t c = out.Vertex(center + u + v, normal, {1.0F, 1.0F});
  const std::uint32_t d = out.Vertex(center - u + v, normal, {0.0F, 1.0F});
  out.Quad(a, b, c, d);
}

// Fan over a ring of points at height y, facing `normal`.
void Cap(Writer& out, float radius, float y, int segments, const glm::vec3& normal) {
  const std::uint32_t center = out.Vertex({0.0F, y, 0.0F}, normal);
  std::uint32_t first = 0;
  std::uint32_t previous = 0;
  for (int s = 0; s < segments; ++s) {
    const float angle = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
    const std::uint32_t index =
        out.Vertex({radius * std::cos(angle), y, radius * std::sin(angle)}, normal);
    if (s == 0) {
      first = index;
    } else {
      out.Triangle(center, previous, index);
    }
    previous = index;
  }
  out.Triangle(center, previous, first);
}

// Grid positions along one axis of a rounded box: the rounded band from the face's corner to
// the flat middle, then the other band. Angles run 0..45 degrees per face so neighbouring faces
// meet without a seam.
std::vector<float> RoundedAxis(float inner, float radius, int segments) {
  std::vector<float> values;
  for (int k = segments; k >= 0; --k) {
    const float angle =
        glm::quarter_pi<float>() * static_cast<float>(k) / static_cast<float>(segments);
    values.push_back(-inner - radius * std::tan(angle));
  }
  for (int k = 0; k <= segments; ++k) {
    const float angle =
        glm::quarter_pi<float>() * static_cast<float>(k) / static_cast<float>(segments);
    values.push_back(inner + radius * std::tan(angle));
  }
  return values;
}

}  // namespace

Mesh MeshBuilder::Box(const glm::vec3& size) {
  Mesh mesh;
  Writer out(mesh);
  const glm::vec3 h = size * 0.5F;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float sign : {-1.0F, 1.0F}) {
      glm::vec3 normal(0.0F);
      normal[axis] = sign;
      glm::vec3 u(0.0F);
      glm::vec3 v(0.0F);
      u[(axis + 1) % 3] = h[(axis + 1) % 3];
      v[(axis + 2) % 3] = h[(axis + 2) % 3];
      FlatFace(out, normal * h[axis], u, v, normal);
    }
  }
  return mesh;
}

Mesh MeshBuilder::RoundedBox(const glm::vec3& size, float radius, int segments) {
  const glm::vec3 half = size * 0.5F;
  radius = std::clamp(radius, 0.0F, std::min({half.x, half.y, half.z}));
  segments = std::max(segments, 1);
  if (radius <= 0.0F) {
    return Box(size);
  }
  const glm::vec3 inner = half - glm::vec3(radius);
  Mesh mesh;
  Writer out(mesh);
  for (int axis = 0; axis < 3; ++axis) {
    const int ua = (axis + 1) % 3;
    const int va = (axis + 2) % 3;
    const std::vector<float> us = RoundedAxis(inner[ua], radius, segments);
    const std::vector<float> vs = RoundedAxis(inner[va], radius, segments);
    for (const float sign : {-1.0F, 1.0F}) {
      const auto base = static_cast<std::uint32_t>(mesh.positions.size());
      for (const float v : vs) {
        for (const float u : us) {
          glm::vec3 p(0.0F);
          p[axis] = sign * (inner[axis] + radius);
          p[ua] = u;
          p[va] = v;
          const glm::vec3 core = glm::clamp(p, -inner, inner);
          const glm::vec3 normal = glm::normalize(p - core);
          out.Vertex(core + normal * radius, normal);
        }
      }
      const auto stride = static_cast<std::uint32_t>(us.size());
      for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
        for (std::uint32_t i = 0; i + 1 < stride; ++i) {
          const std::uint32_t a = base + j * stride + i;
          out.Quad(a, a + 1, a + 1 + stride, a + stride);
        }
      }
    }
  }
  return mesh;
}

Mesh MeshBuilder::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Mesh mesh;
  Writer out(mesh);
  const float h = height * 0.5F;
  std::uint32_t previousBottom = 0;
  for (int s = 0; s <= segments; ++s) {
    const float angle = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
    const glm::vec3 normal(std::cos(angle), 0.0F, std::sin(angle));
    const std::uint32_t bottom = out.Vertex(normal * radius + glm::vec3(0.0F, -h, 0.0F), normal);
    out.Vertex(normal * radius + glm::vec3(0.0F, h, 0.0F), normal);
    if (s > 0) {
      out.Quad(previousBottom, bottom, bottom + 1, previousBottom + 1);
    }
    previousBottom = bottom;
  }
  Cap(out, radius, h, segments, {0.0F, 1.0F, 0.0F});
  Cap(out, radius, -h, segments, {0.0F, -1.0F, 0.0F});
  return mesh;
}

Mesh MeshBuilder::Cone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Mesh mesh;
  Writer out(mesh);
  const float h = height * 0.5F;
  const auto sideNormal = [&](float angle) {
    return glm::normalize(glm::vec3(height * std::cos(angle), radius, height * std::sin(angle)));
  };
  for (int s = 0; s < segments; ++s) {
    const float a0 = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = kTwoPi * static_cast<float>(s + 1) / static_cast<float>(segments);
    const std::uint32_t b0 =
        out.Vertex({radius * std::cos(a0), -h, radius * std::sin(a0)}, sideNormal(a0));
    const std::uint32_t b1 =
        out.Vertex({radius * std::cos(a1), -h, radius * std::sin(a1)}, sideNormal(a1));
    const std::uint32_t tip = out.Vertex({0.0F, h, 0.0F}, sideNormal((a0 + a1) * 0.5F));
    out.Triangle(b0, b1, tip);
  }
  Cap(out, radius, -h, segments, {0.0F, -1.0F, 0.0F});
  return mesh;
}

Mesh MeshBuilder::Sphere(float radius, int rings, int segments) {
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  Mesh mesh;
  Writer out(mesh);
  for (int r = 0; r <= rings; ++r) {
    const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float angle = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 normal(std::sin(polar) * std::cos(angle), std::cos(polar),
                             std::sin(polar) * std::sin(angle));
      out.Vertex(normal * radius, normal);
    }
  }
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t a = r * stride + s;
      out.Quad(a, a + 1, a + 1 + stride, a + stride);
    }
  }
  return mesh;
}

Mesh MeshBuilder::Torus(float majorRadius, float minorRadius, int majorSegments,
                        int minorSegments) {
  majorSegments = std::max(majorSegments, 3);
  minorSegments = std::max(minorSegments, 3);
  Mesh mesh;
  Writer out(mesh);
  for (int i = 0; i <= majorSegments; ++i) {
    const float u = kTwoPi * static_cast<float>(i) / static_cast<float>(majorSegments);
    const glm::vec3 center(majorRadius * std::cos(u), 0.0F, majorRadius * std::sin(u));
    for (int j = 0; j <= minorSegments; ++j) {
      const float v = kTwoPi * static_cast<float>(j) / static_cast<float>(minorSegments);
      const glm::vec3 normal(std::cos(v) * std::cos(u), std::sin(v), std::cos(v) * std::sin(u));
      out.Vertex(center + normal * minorRadius, normal);
    }
  }
  const auto stride = static_cast<std::uint32_t>(minorSegments + 1);
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(majorSegments); ++i) {
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(minorSegments); ++j) {
      const std::uint32_t a = i * stride + j;
      out.Quad(a, a + 1, a + 1 + stride, a + stride);
    }
  }
  return mesh;
}

Mesh MeshBuilder::Quad(const glm::vec2& size) {
  Mesh mesh;
  Writer out(mesh);
  FlatFace(out, glm::vec3(0.0F), {size.x * 0.5F, 0.0F, 0.0F}, {0.0F, size.y * 0.5F, 0.0F},
           {0.0F, 0.0F, -1.0F});
  return mesh;
}

Mesh MeshBuilder::Plane(const glm::vec2& size) {
  Mesh mesh;
  Writer out(mesh);
  FlatFace(out, glm::vec3(0.0F), {size.x * 0.5F, 0.0F, 0.0F}, {0.0F, 0.0F, size.y * 0.5F},
           {0.0F, 1.0F, 0.0F});
  return mesh;
}

Mesh MeshBuilder::Faceted(const Mesh& mesh) {
  Mesh flat;
  const bool hasColors = mesh.colors.size() == mesh.positions.size();
  const bool hasUvs = mesh.uvs.size() == mesh.positions.size();
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t* corner = &mesh.indices[t];
    const glm::vec3 face = glm::cross(mesh.positions[corner[1]] - mesh.positions[corner[0]],
                                      mesh.positions[corner[2]] - mesh.positions[corner[0]]);
    const float length = glm::length(face);
    const glm::vec3 normal = length > 0.0F ? face / length : glm::vec3(0.0F, 1.0F, 0.0F);
    for (int k = 0; k < 3; ++k) {
      flat.positions.push_back(mesh.positions[corner[k]]);
      flat.normals.push_back(normal);
      if (hasColors) {
        flat.colors.push_back(mesh.colors[corner[k]]);
      }
      if (hasUvs) {
        flat.uvs.push_back(mesh.uvs[corner[k]]);
      }
      flat.indices.push_back(static_cast<std::uint32_t>(flat.positions.size() - 1));
    }
  }
  return flat;
}

glm::mat4 MeshBuilder::Placement(const glm::vec3& position, const glm::vec3& eulerDegrees,
                                 const glm::vec3& scale) {
  return glm::translate(glm::mat4(1.0F), position) *
         glm::mat4_cast(Transform::FromEuler(eulerDegrees)) * glm::scale(glm::mat4(1.0F), scale);
}

MeshBuilder& MeshBuilder::Add(const Mesh& part, const glm::mat4& transform, const Color& tint) {
  const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0F;
  const glm::vec4 tintVector(tint.r, tint.g, tint.b, tint.a);
  const bool partHasColors = part.colors.size() == part.positions.size();
  const bool partHasUvs = part.uvs.size() == part.positions.size();
  const bool keepUvs = partHasUvs || !mesh_.uvs.empty();
  if (keepUvs) {
    mesh_.uvs.resize(base, glm::vec2(0.0F));  // earlier parts without uvs read 0, 0
  }
  for (std::size_t i = 0; i < part.positions.size(); ++i) {
    mesh_.positions.emplace_back(transform * glm::vec4(part.positions[i], 1.0F));
    const glm::vec3 normal =
        i < part.normals.size() ? normalMatrix * part.normals[i] : glm::vec3(0.0F, 1.0F, 0.0F);
    const float length = glm::length(normal);
    mesh_.normals.push_back(length > 0.0F ? normal / length : glm::vec3(0.0F, 1.0F, 0.0F));
    mesh_.colors.push_back((partHasColors ? part.colors[i] : glm::vec4(1.0F)) * tintVector);
    if (keepUvs) {
      mesh_.uvs.push_back(partHasUvs ? part.uvs[i] : glm::vec2(0.0F));
    }
  }
  for (std::size_t t = 0; t + 2 < part.indices.size(); t += 3) {
    const std::uint32_t a = base + part.indices[t];
    const std::uint32_t b = base + part.indices[t + 1];
    const std::uint32_t c = base + part.indices[t + 2];
    // A mirroring placement turns the faces inside out unless the winding flips too.
    mesh_.indices.insert(mesh_.indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
  }
  return *this;
}

}  // namespace skyhop
