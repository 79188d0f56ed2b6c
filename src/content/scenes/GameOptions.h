#pragma once

#include <optional>

namespace skyhop {

// What the command line asks of the game's content (as opposed to the engine, and to the tools
// that drive the game, which attach from outside the scenes).
struct GameOptions {
  // Plays this level instead of the stored one.
  std::optional<int> level;
};

}  // namespace skyhop
