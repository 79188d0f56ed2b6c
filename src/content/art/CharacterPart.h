#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace skyhop {

// The primitive a character part is made of.
enum class CharacterShape : std::int32_t { BOX, ROUNDED_BOX, CYLINDER, CONE, SPHERE, TORUS };

// One piece of a character's body, as the roster file describes it: a primitive stretched to fill
// `size`, turned by `rotation` (Euler degrees), centred at `offset` and painted `color`.
struct CharacterPart {
  CharacterShape shape = CharacterShape::BOX;
  glm::vec3 size{1.0F};
  glm::vec3 offset{0.0F};
  glm::vec3 rotation{0.0F};
  Color color;
};

}  // namespace skyhop
