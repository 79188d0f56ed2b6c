#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ExitOr.h"

namespace skyhop {

// The command line, read and checked before anything is opened or written: the usage on a bad
// option, the help or the version when asked for, one error line for an unknown scene or for a
// file the session could not write at exit.
[[nodiscard]] ExitOr<Options> ReadOptions(const std::vector<std::string>& arguments);

// Whether the game has a scene of that name; when not, one error line names those it has.
[[nodiscard]] bool IsKnownScene(const std::string& name);

}  // namespace skyhop
