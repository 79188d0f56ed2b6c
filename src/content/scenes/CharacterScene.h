#pragma once

namespace skyhop {

class Engine;
struct GameData;

// The character screen's stage: the carousel of the roster on a long podium under a soft sky,
// its camera and light.
void BuildCharacterScene(Engine& engine, const GameData& data);

}  // namespace skyhop
