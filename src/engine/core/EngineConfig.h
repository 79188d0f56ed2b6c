#pragma once

#include <cstdint>
#include <filesystem>

namespace skyhop {

// How the engine starts: which backend, the random seed, where the save store lives.
struct EngineConfig {
  bool headless = true;
  std::uint64_t seed = 1;
  // Folder of the save store; empty keeps the store in memory (tests that do not care).
  std::filesystem::path dataDir;
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  // Put the window where the last start left it (off when the command line gave a placement).
  bool restoreWindowPlacement = false;
  bool mute = false;
};

}  // namespace skyhop
