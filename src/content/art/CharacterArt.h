#pragma once

#include <memory>

#include "content/art/CharacterDescription.h"
#include "engine/gfx/Mesh.h"

namespace skyhop::character_art {

// Where every character's lowest point is: the bottom of a unit cube centred on the origin.
inline constexpr float kFeetLevel = -0.5F;

// One mesh merged from the character's parts, the colours in its vertices: about a unit tall,
// around the y axis, its lowest point lifted or lowered to kFeetLevel, the face towards +z (the
// way the player runs).
[[nodiscard]] std::shared_ptr<const Mesh> BuildBody(const CharacterDescription& character);

}  // namespace skyhop::character_art
