#pragma once

namespace skyhop {

class Engine;
struct GameData;

// The main menu: the shared services, the sky and the selected character turning on its stand.
void BuildHomeScene(Engine& engine, const GameData& data);

// The small scene between two others: the shared services and the loading manager.
void BuildLoadingScene(Engine& engine, const GameData& data);

}  // namespace skyhop
