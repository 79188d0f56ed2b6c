#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>

#include "autopilot/Autopilot.h"

namespace skyhop {

// What the command line asks of the game's content (as opposed to the engine).
struct GameOptions {
  // Plays this level instead of the stored one.
  std::optional<int> level;
  // Carries the player through the level untouched (level design).
  bool flyThrough = false;
  // Plays the run with the autopilot at this skill, then ends the program.
  std::optional<AutopilotSkill> autoplay;
  // The run's seed: the autopilot seeds its own draws from it and names it in its report.
  std::uint64_t seed = 1;
  // The autopilot waits this long on the outcome before quitting (to be watched in a window).
  double autoplayLingerSeconds = 0.0;
  // Whether the autopilot accepts the revive offer (or closes it).
  bool autoplayRevive = true;
  // Whether the autopilot claims the run's coins on the result screen (or leaves them shown).
  bool autoplayClaim = true;
  // Levels played through the menus from the intro on (by the autopilot, or in a replay of its
  // game), whose lines carry the bank and the character; 0 plays one level alone.
  int autoplayLevels = 0;
  // Writes the run's report line when it ends, though nobody plays automatically (a replay).
  bool reportRun = false;
  // Where the fly-through, the autopilot or a replay writes its report; null for none.
  std::shared_ptr<std::ostream> report;
  // Where the autopilot notes each claim of coins; null for none.
  std::shared_ptr<std::ostream> claimLog;
};

}  // namespace skyhop
