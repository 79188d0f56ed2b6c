#pragma once

#include <optional>

#include "app/CommandLine.h"
#include "app/ExitOr.h"
#include "engine/platform/InputRecording.h"

namespace skyhop {

// --replay: reads the recording, checked against this build's data and save, and starts the
// recorded run again: the same seed, level, day, scene and screen, headless, from an empty save
// that it never writes. Nothing to replay when the command line names none; the exit status,
// after one error line, when the recording cannot be played.
[[nodiscard]] ExitOr<std::optional<InputRecording>> ApplyReplay(Options& options);

}  // namespace skyhop
