// Entry point: reads the command line, picks a backend, registers the scenes, runs the loop.
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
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

// Set from the signal handler, read by the frame loop: the one place a signal can talk to.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int /*signal*/) {
  stopSignal = 1;
}

constexpr int kUsageError = 2;
constexpr int kDataError = 2;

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
  // First of all: a stop asked for while the data, the window or the first scene are still
  // loading ends the game at its first frame with a clean save, instead of killing it.
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  using namespace skyhop;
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
    gameOptions.autoplayLevels = options.levels.value_or(0);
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
  const std::shared_ptr<std::ostream> flowReport = gameOptions.report;
  RegisterScenes(engine.Scenes(), std::get<std::shared_ptr<const GameData>>(loaded),
                 std::move(gameOptions));
  // A fly-through or an autopilot run is a walk through a level, so it starts there unless
  // told otherwise.
  const std::string firstScene = options.scene    ? *options.scene
                                 : options.levels ? engine.Scenes().NameAt(0)
                                 : options.flyThrough || options.autoplay
                                     ? std::string("Ingame")
                                     : engine.Scenes().NameAt(0);
  const bool knownScene = engine.Scenes().IndexOf(firstScene).has_value();
  if (knownScene && firstScene != engine.Scenes().NameAt(0)) {
    PrepareDirectStart(engine, *std::get<std::shared_ptr<const GameData>>(loaded));
  }
  if (options.levels) {
    AddFlowPilot(engine, *options.levels, flowReport);
  }
  if (!knownScene || engine.Scenes().LoadNow(engine, firstScene) != SceneLoadStatus::Scheduled) {
    std::string known;
    for (std::size_t i = 0; i < engine.Scenes().SceneCount(); ++i) {
      known += (i == 0 ? "" : ", ") + engine.Scenes().NameAt(i);
    }
    LogError("there is no scene '" + firstScene + "'; the scenes are " + known);
    return kUsageError;
  }

  engine.Run(options.frames, [] { return stopSignal != 0; });

  // The window reports its own failures; headless there is simply nothing to read back.
  if (options.screenshot && !engine.SaveScreenshot(*options.screenshot) && engine.IsHeadless()) {
    LogError("no screenshot written to " + options.screenshot->string() +
             ": screenshots need a window (run without --headless, under X)");
  }
  engine.Shutdown();
  return engine.Rendering().GraphicsFailed() ? 1 : 0;  // the shader compiler's line says why
}
