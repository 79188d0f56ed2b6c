#pragma once

namespace skyhop {

class CharacterContainer;
class Engine;
struct GameData;

// Shipped content: a new player starts with an empty bank.
inline constexpr int kInitialCoins = 0;

// The services object and the view manager that every scene carries; the first ones created
// live on across scene loads and later copies remove themselves. The services' contents (the
// sound bank and the roster above all) are made only for the first: a duplicate has nothing to
// throw away. Gives the roster that serves the scene: the live services object's, or this one's
// when it is the first.
const CharacterContainer& AddSharedServices(Engine& engine, const GameData& data);

// The view manager's object: its canvas, and the six screens' templates, built from `data`, in
// its one child (only for the first manager; a later copy removes itself and needs none).
void AddViewManager(Engine& engine, const GameData& data);

// For a game started straight at a scene other than the intro: makes the long-lived objects and
// stores the first level when none is stored, as the way through the menus would have, so the
// scene behaves exactly as it does when reached from home.
void PrepareDirectStart(Engine& engine, const GameData& data);

}  // namespace skyhop
