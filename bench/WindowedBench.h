#pragma once

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/EngineConfig.h"

namespace skyhop {

class Engine;
class WindowBackend;
struct GameData;

// What the windowed benchmarks of whole game frames share: the game's data read once, a window on
// Mesa's software rasteriser with two threads (the slowest machine the game must run on), and the
// median of a run of frame times.

// The data files of the source tree, read once for every benchmark.
std::shared_ptr<const GameData> BenchGameData();

// A window of `config`'s size, with `config` made windowed and muted for the engine too; or null
// after marking `state` skipped with the reason (no X display, or no window could be opened).
std::unique_ptr<WindowBackend> OpenBenchWindow(benchmark::State& state, EngineConfig& config);

// One whole frame of `engine`, in seconds of wall time.
double TimedFrame(Engine& engine);

// The median of `seconds`, in milliseconds (0 for none).
double MedianMs(std::vector<double> seconds);

}  // namespace skyhop
