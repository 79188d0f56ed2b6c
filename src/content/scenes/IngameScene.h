#pragma once

namespace skyhop {

class Engine;
struct GameData;
struct GameOptions;

// The level-run scene: run manager, pools and their templates, finish, sky, camera, light and
// the player.
void BuildIngameScene(Engine& engine, const GameData& data, const GameOptions& options);

}  // namespace skyhop
