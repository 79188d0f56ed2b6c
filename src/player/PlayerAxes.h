#pragma once

#include <glm/vec3.hpp>

namespace skyhop {

// The directions the player runs, hops and falls along, in world space.
inline constexpr glm::vec3 kPlayerForward{0.0F, 0.0F, 1.0F};
inline constexpr glm::vec3 kPlayerBack{0.0F, 0.0F, -1.0F};
inline constexpr glm::vec3 kPlayerUp{0.0F, 1.0F, 0.0F};
inline constexpr glm::vec3 kPlayerDown{0.0F, -1.0F, 0.0F};
inline constexpr glm::vec3 kPlayerLeft{-1.0F, 0.0F, 0.0F};
inline constexpr glm::vec3 kPlayerRight{1.0F, 0.0F, 0.0F};

}  // namespace skyhop
