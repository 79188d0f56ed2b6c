#pragma once

namespace skyhop {

class Engine;
struct GameData;

// The services object and the view manager that every scene carries; the first ones created
// live on across scene loads and later copies remove themselves.
void AddSharedServices(Engine& engine, const GameData& data);

}  // namespace skyhop
