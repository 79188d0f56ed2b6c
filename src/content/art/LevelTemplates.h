#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "level_objects/ItemController.h"
#include "level_objects/ObstacleController.h"
#include "run/PlatformTemplateConfiguration.h"

namespace skyhop {

class Engine;
class FinishPlatformController;
class GameObject;
struct GameData;

// The level's templates: inactive object trees the pools clone. Each lies below `holder`.
namespace level_templates {

// One template per look and size: a slab with its top at y = 0 and a collider on the platform
// layer.
std::vector<PlatformTemplateConfiguration> MakePlatforms(Engine& engine, GameObject& holder,
                                                         const GameData& data);
// Spike, spinner (with its turning blade), fire and ice, sized by the obstacle data, with
// colliders on the obstacle layer.
std::vector<Ref<ObstacleController>> MakeObstacles(Engine& engine, GameObject& holder,
                                                   const GameData& data);
// Coin, magnet and shield.
std::vector<Ref<ItemController>> MakeItems(Engine& engine, GameObject& holder);
// The finish: a piece that takes the level's HUGE look, an arch, the next-level sign and the
// confetti, with colliders on the finish layer. Starts inactive.
FinishPlatformController& MakeFinish(Engine& engine, const GameData& data);

}  // namespace level_templates
}  // namespace skyhop
