#pragma once

#include <filesystem>

namespace skyhop {

// The folder holding the running executable, found through /proc/self/exe; empty when the
// system does not say.
std::filesystem::path ExecutableFolder();

}  // namespace skyhop
