#pragma once

#include <string>
#include <vector>

namespace skyhop::testing_support {

// Runs a program (no shell: arguments go to it as they are) with this process's environment
// plus `extraEnvironment` ("NAME=value" entries, which win) and waits for it; its exit code,
// or -1 when it could not start or did not exit normally.
int RunProgram(const std::vector<std::string>& arguments,
               const std::vector<std::string>& extraEnvironment = {});

}  // namespace skyhop::testing_support
