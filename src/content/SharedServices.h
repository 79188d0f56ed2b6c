#pragma once

namespace skyhop {

class Engine;
struct GameData;

// The services object and the view manager that every scene carries; the first ones created
// live on across scene loads and later copies remove themselves. The services' contents (the
// sound bank above all) are made only for the first: a duplicate has nothing to throw away.
void AddSharedServices(Engine& engine, const GameData& data);

}  // namespace skyhop
