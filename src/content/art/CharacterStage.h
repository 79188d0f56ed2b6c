#pragma once

#include <memory>

#include "engine/gfx/Mesh.h"

// The set the carousel's characters stand on: meshes in world space, vertex-coloured.
namespace skyhop::character_stage {

// A long two-tier stage along z, its top at y = 0, longer than any screen shows.
[[nodiscard]] std::shared_ptr<const Mesh> Podium();
// A round gold plate at the centre of the stage where the chosen character stands.
[[nodiscard]] std::shared_ptr<const Mesh> Spotlight();
// Soft hills far behind the row, so the sky never looks empty.
[[nodiscard]] std::shared_ptr<const Mesh> Hills();
// Puffy clouds above the hills and a sea of cloud below, meant to be drawn unlit.
[[nodiscard]] std::shared_ptr<const Mesh> Clouds();

}  // namespace skyhop::character_stage
