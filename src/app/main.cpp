// Entry point: reads the command line, picks a backend, registers the scenes, runs the loop.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/StopSignals.h"
#include "content/AudioExport.h"
#include "content/AuthoredDataFolder.h"
#include "content/GameDataLoader.h"
#include "content/Scenes.h"
#include "content/SharedServices.h"
#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/WindowBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kDataError = 2;
// A frame still running this long after SIGINT or SIGTERM is stuck, not slow.
constexpr std::chrono::milliseconds kStopGrace{3000};

// Leaves at once, from the signal thread, when the frame loop cannot get to the stop request.
// What the last finished frame wrote is already committed.
[[noreturn]] void LeaveDuringAStuckFrame(int signal) {
  const std::string line = "skyhop: a frame was still running " +
                           std::to_string(kStopGrace.count() / 1000) + " s after " +
                           (signal == SIGINT ? "SIGINT" : "SIGTERM") +
                           "; quitting without it (progress is saved up to the frame before)\n";
  (void)!write(STDERR_FILENO, line.data(), line.size());
  _exit(1);
}

// Whether the game has a scene of that name; when not, one error line names those it has.
bool IsKnownScene(const std::string& name) {
  using skyhop::kSceneNames;
  if (std::find(kSceneNames.begin(), kSceneNames.end(), name) != kSceneNames.end()) {
    return true;
  }
  std::string known;
  for (const std::string_view scene : kSceneNames) {
    known += (known.empty() ? "" : ", ") + std::string(scene);
  }
  skyhop::LogError("there is no scene '" + name + "'; the scenes are " + known);
  return false;
}

// Reads every data file and prints one line per problem. Gives the data to play with, or the
// exit status to stop with (0 after a clean --check-data).
std::variant<std::shared_ptr<const skyhop::GameData>, int> LoadData(bool checkOnly) {
  using namespace skyhop;
  const std::filesystem::path folder = AuthoredDataFolder();
  LoadResult<GameData> data = LoadGameData(folder);
  for (const std::string& problem : data.problems) {
    LogError(problem);
  }
  if (!data.Ok()) {
    return kDataError;
  }
  if (checkOnly) {
    std::cout << "skyhop: the data files in " << folder.string() << " are all good\n";
    return 0;
  }
  return std::make_shared<const GameData>(std::move(*data.value));
}

// The level-design report's destination: standard output for "-", else a file. Null, after
// one error line, when the file cannot be written.
std::shared_ptr<std::ostream> OpenReport(const std::string& target) {
  if (target == "-") {
    return {std::shared_ptr<std::ostream>{}, &std::cout};
  }
  auto file = std::make_shared<std::ofstream>(target, std::ios::trunc);
  if (!*file) {
    skyhop::LogError("cannot write the report to " + target + "; check the folder exists");
    return nullptr;
  }
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace skyhop;
  // First of all: a stop asked for while the game starts must end in a save, not a kill.
  StopSignals stopSignals(kStopGrace, LeaveDuringAStuckFrame);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const ParseResult parsed = ParseCommandLine(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "skyhop: " << parsed.error << "\n\n" << UsageText();
    return kUsageError;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::cout << UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "skyhop " << SKYHOP_VERSION << "\n";
    return 0;
  }
  // Every option is checked before anything is opened or written.
  if (options.scene && !IsKnownScene(*options.scene)) {
    return kUsageError;
  }
  // Broken data would otherwise surface mid-level; find it before any window opens.
  auto loaded = LoadData(options.checkData);
  if (const int* stop = std::get_if<int>(&loaded)) {
    return *stop;
  }
  if (options.exportAudio) {
    const auto& data = *std::get<std::shared_ptr<const GameData>>(loaded);
    return ExportAudio(data, *options.exportAudio, std::cout) ? 0 : 1;
  }
  GameOptions gameOptions;
  gameOptions.level = options.level;
  gameOptions.flyThrough = options.flyThrough;
  if (options.report) {
    gameOptions.report = OpenReport(*options.report);
    if (gameOptions.report == nullptr) {
      return kUsageError;
    }
  }

  EngineConfig config;
  config.headless = options.headless;
  config.seed = options.seed ? *options.seed : std::random_device{}();
  gameOptions.seed = config.seed;
  if (options.autoplay) {
    gameOptions.autoplay = options.autoplaySkill == std::optional<std::string>("human")
                               ? AutopilotSkill::Human
                               : AutopilotSkill::Perfect;
    // In a window the outcome stays on screen a moment; headless runs end at once.
    gameOptions.autoplayLingerSeconds = options.headless ? 0.0 : 2.0;
    gameOptions.autoplayRevive = options.autoplayRevive.value_or(true);
  }
  config.dataDir = options.dataDir ? *options.dataDir : DefaultDataFolder();
  config.windowWidth = options.windowWidth;
  config.windowHeight = options.windowHeight;
  config.fullscreen = options.fullscreen;
  config.restoreWindowPlacement = !options.windowPlacementGiven;
  config.mute = options.mute;

  std::unique_ptr<Backend> backend;
  if (!options.headless) {
    backend = CreateWindowBackend(config);
    if (backend == nullptr) {
      return 1;
    }
  }

  Engine engine(config, std::move(backend));
  RegisterScenes(engine.Scenes(), std::get<std::shared_ptr<const GameData>>(loaded),
                 std::move(gameOptions));
  // A fly-through or an autopilot run is a walk through a level, so it starts there unless
  // told otherwise.
  const std::string firstScene = options.scene ? *options.scene
                                 : options.flyThrough || options.autoplay
                                     ? std::string("Ingame")
                                     : engine.Scenes().NameAt(0);
  if (firstScene != engine.Scenes().NameAt(0)) {
    // Started past the intro: make the long-lived objects the boot and home scenes would.
    PrepareDirectStart(engine, *std::get<std::shared_ptr<const GameData>>(loaded));
  }
  if (engine.Scenes().LoadNow(engine, firstScene) != SceneLoadStatus::Scheduled) {
    LogError("the scene '" + firstScene + "' cannot be loaded");
    return 1;
  }
  engine.Run(options.frames, [&stopSignals] { return stopSignals.Requested(); });

  // The window reports its own failures; headless there is simply nothing to read back.
  if (options.screenshot && !engine.SaveScreenshot(*options.screenshot) && engine.IsHeadless()) {
    LogError("no screenshot written to " + options.screenshot->string() +
             ": screenshots need a window (run without --headless, under X)");
  }
  engine.Shutdown();
  stopSignals.Finished();
  return engine.Rendering().GraphicsFailed() ? 1 : 0;  // the shader compiler's line says why
}
