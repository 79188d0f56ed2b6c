#pragma once

#include <memory>

#include "app/CommandLine.h"

namespace skyhop {

class Engine;
class SessionRecording;
class StopSignals;

// Runs the frames until the game ends (quit, --frames, the window closing or a stop signal),
// then writes what the session writes at exit (the flow's summary, the screenshot, the save,
// the recording's end, the frame times). The program's exit status. The frames run in the
// platform's main loop: in a browser the page's animation frames, and this never returns.
// `owner` holds what the references point into; the loop keeps it until the frames are over.
[[nodiscard]] int RunGame(Engine& engine, const Options& options, StopSignals& stopSignals,
                          SessionRecording& recording, std::shared_ptr<const void> owner);

}  // namespace skyhop
