#pragma once

#include <filesystem>

namespace skyhop {

// Where the game's authored tables (levels, platforms, obstacles) are: the "data" folder beside
// the executable, where the build copies them; then share/skyhop/data above an installed
// binary's bin/; failing that, the source tree's own data folder, so a binary run from anywhere
// in a checkout still finds them. Not the save store's folder.
std::filesystem::path AuthoredDataFolder();

// The same for the binary assets (the intro clip): "assets" beside the executable, installed, or
// the source tree's.
std::filesystem::path AssetFolder();

}  // namespace skyhop
