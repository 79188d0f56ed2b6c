#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace skyhop::testing_support {

// Runs a program (no shell: arguments go to it as they are) with this process's environment
// plus `extraEnvironment` ("NAME=value" entries, which win) and waits for it; its exit code,
// or -1 when it could not start or did not exit normally.
int RunProgram(const std::vector<std::string>& arguments,
               const std::vector<std::string>& extraEnvironment = {});

// How long a child gets to act on SIGTERM before it is killed.
inline constexpr std::chrono::milliseconds kStopGrace{2000};

// Stops a child of this process in bounded time and reaps it: SIGTERM, up to `grace` to exit,
// then SIGKILL. A server busy when SIGTERM arrives may never act on it (an X server then waits
// in its event loop for minutes), so waiting for it alone could hang a test for good.
void StopChild(pid_t child, std::chrono::milliseconds grace = kStopGrace);

}  // namespace skyhop::testing_support
