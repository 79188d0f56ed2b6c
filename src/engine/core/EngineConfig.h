#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/WorkerThreads.h"

namespace skyhop {

// How the engine starts: which backend, the random seed, where the save store lives.
struct EngineConfig {
  bool headless = true;
  // Every frame lasts exactly 1/60 s of game time in a window too, as headless frames do (the
  // browser's runs that must print a headless run's report).
  bool fixedStep = false;
  std::uint64_t seed = 1;
  // Folder of the save store; empty keeps the store in memory (tests that do not care).
  std::filesystem::path dataDir;
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  // Put the window where the last start left it (off when the command line gave a placement).
  bool restoreWindowPlacement = false;
  bool mute = false;
  // The local calendar day to play on (days since 1970-01-01); empty follows the wall clock in a
  // window, and stays on kHeadlessDay headless so those runs replay alike.
  std::optional<std::int32_t> today;
  // Off runs the work the engine would give its worker threads on the main thread instead, as
  // the browser build always does.
  bool workerThreads = kWorkerThreadsBuilt;
  static constexpr std::int32_t kHeadlessDay = 20454;  // 2026-01-01
};

}  // namespace skyhop
