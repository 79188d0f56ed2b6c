#pragma once

#include "app/CommandLine.h"
#include "app/ExitOr.h"
#include "autopilot/ToolOptions.h"
#include "content/scenes/GameOptions.h"
#include "engine/core/EngineConfig.h"

namespace skyhop {

// What the command line asks of each part: the engine's settings, the game's options and the
// tools that drive or watch the game.
struct SessionSettings {
  EngineConfig engine;
  GameOptions game;
  ToolOptions tools;
};

// The settings of the session; the exit status, after one error line, when a report file it
// names cannot be written. A replay's session plays from no save folder at all.
[[nodiscard]] ExitOr<SessionSettings> MakeSettings(const Options& options, bool replaying);

}  // namespace skyhop
