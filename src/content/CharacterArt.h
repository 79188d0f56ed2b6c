#pragma once

#include <memory>

#include "content/CharacterDescription.h"
#include "engine/gfx/Mesh.h"

namespace skyhop::character_art {

// One mesh merged from the character's parts, the colours in its vertices, about a unit tall
// and centred on the origin with the face towards +z (the way the player runs).
[[nodiscard]] std::shared_ptr<const Mesh> BuildBody(const CharacterDescription& character);

}  // namespace skyhop::character_art
