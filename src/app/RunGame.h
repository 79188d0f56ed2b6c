#pragma once

#include "app/CommandLine.h"

namespace skyhop {

class Engine;
class SessionRecording;
class StopSignals;

// Runs the frames until the game ends (quit, --frames, the window closing or a stop signal),
// then writes what the session writes at exit (the flow's summary, the screenshot, the save,
// the recording's end, the frame times). The program's exit status. The frames run in the
// platform's main loop: in a browser the page's animation frames, and this never returns.
[[nodiscard]] int RunGame(Engine& engine, const Options& options, StopSignals& stopSignals,
                          SessionRecording& recording);

}  // namespace skyhop
