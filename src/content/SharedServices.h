#pragma once

namespace skyhop {

class CharacterContainer;
class Engine;
struct GameData;

// The services object and the view manager that every scene carries; the first ones created
// live on across scene loads and later copies remove themselves. The services' contents (the
// sound bank and the roster above all) are made only for the first: a duplicate has nothing to
// throw away. Gives the roster that serves the scene: the live services object's, or this one's
// when it is the first.
const CharacterContainer& AddSharedServices(Engine& engine, const GameData& data);

}  // namespace skyhop
