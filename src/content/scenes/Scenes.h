#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "content/scenes/GameOptions.h"

namespace skyhop {

class SceneManager;
struct GameData;

// The names of the game's scenes, in the order of the scene list.
inline constexpr std::array<std::string_view, 5> kSceneNames = {"Intro", "Home", "Ingame",
                                                                "Character", "Loading"};

// The game's scene list, in order: Intro, Home, Ingame, Character, Loading. The scenes build
// from the authored data, which stays shared for the whole run.
void RegisterScenes(SceneManager& scenes, std::shared_ptr<const GameData> data,
                    GameOptions options);

}  // namespace skyhop
