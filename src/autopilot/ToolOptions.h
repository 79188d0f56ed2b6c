#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "autopilot/Autopilot.h"
#include "autopilot/ScriptedPress.h"

namespace skyhop {

// What the command line asks of the tools that drive or watch the game (the pilots, the scripted
// presses, the reports). None of them ships in a scene: AttachTools adds them.
struct ToolOptions {
  // Plays each run with the autopilot at this skill, answering the run's screens too.
  std::optional<AutopilotSkill> autoplay = std::nullopt;
  // Carries the player through the level untouched (level design).
  bool flyThrough = false;
  // A replay: its inputs already hold every tap the pilots made, so only the accounts are kept.
  bool replay = false;
  // Levels played through the menus from the intro on (by the flow pilot, or in a replay of its
  // game), whose lines carry the bank and the character; 0 plays one level alone.
  int levels = 0;
  // The run's seed: the autopilot seeds its own draws from it and names it in its report.
  std::uint64_t seed = 1;
  // The autopilot waits this long on the outcome before quitting (to be watched in a window).
  double lingerSeconds = 0.0;
  // Whether the autopilot accepts the revive offer (or closes it).
  bool acceptRevive = true;
  // Whether the autopilot claims the run's coins on the result screen (or leaves them shown).
  bool claimCoins = true;
  // Where the fly-through, the autopilot or a replay writes its report; null for none.
  std::shared_ptr<std::ostream> report = nullptr;
  // Where the autopilot notes each claim of coins; null for none.
  std::shared_ptr<std::ostream> claimLog = nullptr;
  // Where the flow pilot writes a line of memory and pool sizes after each level; null for none.
  std::shared_ptr<std::ostream> soakStats = nullptr;
  // Presses to make from their frames on, one after the other.
  std::vector<ScriptedPress> presses = {};
};

}  // namespace skyhop
