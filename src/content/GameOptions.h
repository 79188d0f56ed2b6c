#pragma once

#include <memory>
#include <optional>
#include <ostream>

namespace skyhop {

// What the command line asks of the game's content (as opposed to the engine).
struct GameOptions {
  // Plays this level instead of the stored one.
  std::optional<int> level;
  // Carries the player through the level untouched (level design).
  bool flyThrough = false;
  // Where the fly-through writes its report; null for none.
  std::shared_ptr<std::ostream> report;
};

}  // namespace skyhop
