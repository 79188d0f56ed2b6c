#pragma once

#include <memory>

#include "content/GameOptions.h"

namespace skyhop {

class SceneManager;
struct GameData;

// The game's scene list, in order: Intro, Home, Ingame, Character, Loading. The scenes build
// from the authored data, which stays shared for the whole run.
void RegisterScenes(SceneManager& scenes, std::shared_ptr<const GameData> data,
                    GameOptions options);

}  // namespace skyhop
