#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "common/SharedEnums.h"
#include "engine/gfx/Mesh.h"

namespace skyhop::level_art {

// Width and thickness of every platform slab; its top face is at y = 0.
inline constexpr float kPlatformWidth = 3.6F;
inline constexpr float kPlatformThickness = 1.0F;

// Low-poly meshes of the level, made once per scene load and shared by all clones. Each
// obstacle mesh stands on y = 0 and fits inside its extent (width x, height y, depth z).
[[nodiscard]] std::shared_ptr<const Mesh> PlatformSlab(PlatformType look, float length);
[[nodiscard]] std::shared_ptr<const Mesh> SpikeRow(const glm::vec3& extent);
[[nodiscard]] std::shared_ptr<const Mesh> SpinnerHub(const glm::vec3& extent);
// The turning part, centred on its own origin; it sits at SpinnerBladeHeight.
[[nodiscard]] std::shared_ptr<const Mesh> SpinnerBlade(const glm::vec3& extent);
[[nodiscard]] float SpinnerBladeHeight(const glm::vec3& extent);
[[nodiscard]] std::shared_ptr<const Mesh> FireBowl(const glm::vec3& extent);
[[nodiscard]] std::shared_ptr<const Mesh> IceBlock(const glm::vec3& extent);
[[nodiscard]] std::shared_ptr<const Mesh> Coin();
[[nodiscard]] std::shared_ptr<const Mesh> Magnet();
[[nodiscard]] std::shared_ptr<const Mesh> Shield();
[[nodiscard]] std::shared_ptr<const Mesh> PlayerBody();
[[nodiscard]] std::shared_ptr<const Mesh> FinishArch();
// A bubble around the player while the shield runs.
[[nodiscard]] std::shared_ptr<const Mesh> ShieldBubble();

}  // namespace skyhop::level_art
