#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "autopilot/ScriptedPress.h"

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

// The account of a game played through the menus, kept across every scene: counts its levels
// and writes their summary to `output` (null for none). A replay of such a game has it alone.
void AddFlowReport(Engine& engine, std::shared_ptr<std::ostream> output);

// The autopilot of the whole game, kept across every scene: plays `levels` levels through the
// menus, with the account above writing the summary to `output` (null for none), and after each
// level the process's memory and the pools' sizes to `soakStats` (null for none).
void AddFlowPilot(Engine& engine, int levels, std::shared_ptr<std::ostream> output,
                  std::shared_ptr<std::ostream> soakStats = nullptr);

// The presses the command line scripts, made through the pointer and the keys from their frames
// on, on an object kept across every scene.
void AddPressScript(Engine& engine, std::vector<ScriptedPress> presses);

// A finger kept across every scene that taps the buttons named `buttons` in turn, each once
// its screen has come in.
void AddScriptedTaps(Engine& engine, std::vector<std::string> buttons);

}  // namespace skyhop
