#pragma once

#include <filesystem>

namespace skyhop {

// In the browser the page preloads the game's files into its file system at fixed places
// (emscripten's --preload-file SRC@DEST): the data at /skyhop/data, the assets at
// /skyhop/assets, the fonts at /skyhop/fonts; the save store lives at /skyhop-save.
inline constexpr const char* kWebBundleFolder = "/skyhop";
inline constexpr const char* kWebSaveFolder = "/skyhop-save";

// The folder holding the running executable, found through /proc/self/exe; empty when the
// system does not say. In the browser, the bundle's folder above.
std::filesystem::path ExecutableFolder();

}  // namespace skyhop
