#pragma once

#include <string_view>

namespace skyhop {

// One line on stderr, prefixed with the program's name. Errors say what happened and what to do.
void LogError(std::string_view message);
void LogInfo(std::string_view message);

}  // namespace skyhop
