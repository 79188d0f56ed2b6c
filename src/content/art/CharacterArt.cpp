#include "content/art/CharacterArt.h"

#include <algorithm>

#include "engine/render/MeshBuilder.h"

namespace skyhop::character_art {

namespace {

using MB = MeshBuilder;

// Bigger parts get more segments so they stay round at the carousel's size; small ones stay
// cheap.
constexpr float kLargePart = 0.45F;

int Segments(const glm::vec3& size, int small, int large) {
  return std::max(size.x, size.z) >= kLargePart ? large : small;
}

// The primitive of a part at its final size, centred on the origin, and the stretch still to
// apply: rounded corners and tori are built at size so their curves are not squashed.
struct Piece {
  Mesh mesh;
  glm::vec3 stretch{1.0F};
};

Piece MakePiece(const CharacterPart& part) {
  const glm::vec3& size = part.size;
  switch (part.shape) {
    case CharacterShape::BOX:
      return {MB::Box(size)};
    case CharacterShape::ROUNDED_BOX: {
      const float radius = 0.28F * std::min({size.x, size.y, size.z});
      return {MB::RoundedBox(size, radius, 2)};
    }
    case CharacterShape::CYLINDER:
      return {MB::Cylinder(0.5F, 1.0F, Segments(size, 10, 16)), size};
    case CharacterShape::CONE:
      return {MB::Cone(0.5F, 1.0F, Segments(size, 8, 14)), size};
    case CharacterShape::SPHERE:
      return {MB::Sphere(0.5F, Segments(size, 6, 9), Segments(size, 10, 16)), size};
    case CharacterShape::TORUS: {
      const float tube = size.y * 0.5F;
      const float ring = std::max(size.x * 0.5F - tube, tube * 0.5F);
      return {MB::Torus(ring, tube, Segments(size, 12, 18), 6), {1.0F, 1.0F, size.z / size.x}};
    }
  }
  return {MB::Box(size)};
}

}  // namespace

std::shared_ptr<const Mesh> BuildBody(const CharacterDescription& character) {
  MB builder;
  for (const CharacterPart& part : character.parts) {
    const Piece piece = MakePiece(part);
    builder.Add(piece.mesh, MB::Placement(part.offset, part.rotation, piece.stretch), part.color);
  }
  // Every character stands on the same floor, whatever its parts reach down to.
  const Mesh body = builder.Build();
  const float lift = kFeetLevel - body.ComputeBounds().min.y;
  return MB().Add(body, MB::Placement({0.0F, lift, 0.0F})).BuildShared();
}

}  // namespace skyhop::character_art
