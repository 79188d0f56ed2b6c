#pragma once

#include <filesystem>

namespace skyhop {

// Where saves live by default: $XDG_DATA_HOME/skyhop when that is an absolute path, otherwise
// ~/.local/share/skyhop. Empty when neither can be worked out (no HOME).
std::filesystem::path DefaultDataFolder();

}  // namespace skyhop
