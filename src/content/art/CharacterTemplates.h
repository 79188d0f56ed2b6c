#pragma once

#include <vector>

#include "content/art/CharacterDescription.h"
#include "engine/core/Ref.h"
#include "player/CharacterLook.h"
#include "services/CharacterInforController.h"

namespace skyhop {

class CharacterContainer;
class Engine;
class GameObject;

namespace character_templates {

// How big a character stands in the carousel: the body mesh is about a unit tall (the player's
// size), the carousel spaces its characters 20 units apart.
inline constexpr float kShowcaseScale = 11.0F;

// One template per roster entry below `holder`, in roster order. Each template's root carries
// the record; its "Model" child wears the body, feet on the root's origin and face turned
// towards the carousel's camera.
std::vector<Ref<CharacterInforController>> MakeCharacters(
    Engine& engine, GameObject& holder, const std::vector<CharacterDescription>& roster);

// What the player can wear: each roster entry's shared mesh and material, in roster order.
std::vector<CharacterLook> LooksOf(const CharacterContainer& roster);

}  // namespace character_templates
}  // namespace skyhop
