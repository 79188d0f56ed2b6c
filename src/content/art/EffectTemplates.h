#pragma once

namespace skyhop {

class EffectManager;
class Engine;
class GameObject;

// The level's effects: the pick-up bursts, the player's explosion and the landing mark, each
// an inactive template below `holder`, and the manager that pools their clones.
namespace effect_templates {

EffectManager& MakeEffectManager(Engine& engine, GameObject& holder);

}  // namespace effect_templates
}  // namespace skyhop
