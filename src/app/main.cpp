// Entry point: the program's steps, from the command line to the last frame.
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/DataCommands.h"
#include "app/ExitOr.h"
#include "app/ReadOptions.h"
#include "app/Replay.h"
#include "app/RunGame.h"
#include "app/SessionRecording.h"
#include "app/SessionSettings.h"
#include "app/StopSignals.h"
#include "autopilot/AttachTools.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/SharedServices.h"
#include "engine/platform/Backend.h"
#include "engine/platform/ReplayBackend.h"
#include "engine/platform/StartMark.h"
#include "engine/platform/WindowBackend.h"
#include "engine/runtime/Engine.h"

namespace {

// A frame still running this long after a stop signal is stuck, not slow.
constexpr std::chrono::milliseconds kStopGrace{3000};

// Leaves at once, from the signal thread, when the frame loop cannot get to the stop request.
// What the last finished frame wrote is already committed.
[[noreturn]] void LeaveDuringAStuckFrame(int signal) {
  const std::string line = "skyhop: a frame was still running " +
                           std::to_string(kStopGrace.count() / 1000) + " s after " +
                           (signal == SIGINT   ? "SIGINT"
                            : signal == SIGHUP ? "SIGHUP"
                                               : "SIGTERM") +
                           "; quitting without it (progress is saved up to the frame before)\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
  _exit(1);
}

// The replay's inputs, a window, or none for the headless backend; status 1 when the window
// could not open (it has said why).
skyhop::ExitOr<std::unique_ptr<skyhop::Backend>> MakeBackend(
    const skyhop::EngineConfig& config, std::optional<skyhop::InputRecording> replay) {
  using namespace skyhop;
  using Made = ExitOr<std::unique_ptr<Backend>>;
  if (replay) {
    return Made::Go(std::make_unique<ReplayBackend>(std::move(*replay)));
  }
  if (config.headless) {
    return Made::Go(nullptr);
  }
  std::unique_ptr<Backend> window = CreateWindowBackend(config);
  return window != nullptr ? Made::Go(std::move(window)) : Made::Exit(1);
}

// The scene the game starts at: the one asked for; a walk through a level (the fly-through, the
// autopilot) starts in it; a game through the menus, and a player's, at the intro.
std::string StartScene(const skyhop::Options& options, skyhop::Engine& engine) {
  if (options.scene) {
    return *options.scene;
  }
  if (!options.levels && (options.flyThrough || options.autoplay)) {
    return "Ingame";
  }
  return engine.Scenes().NameAt(0);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace skyhop;
  MarkStartStep("main entered");
  // First of all: a stop asked for while the game starts must end in a save, not a kill.
  StopSignals stopSignals(kStopGrace, LeaveDuringAStuckFrame);

  // Every option is checked before anything is opened or written.
  ExitOr<Options> read = ReadOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!read.value) {
    return read.status;
  }
  Options& options = *read.value;
  // Broken data would otherwise surface mid-level; find it before any window opens.
  const ExitOr<std::shared_ptr<const GameData>> loaded = LoadData(options.checkData);
  if (!loaded.value) {
    return loaded.status;
  }
  const std::shared_ptr<const GameData>& data = *loaded.value;
  MarkStartStep("data tables read");
  if (const std::optional<int> done = RunDataCommand(options, *data)) {
    return *done;
  }
  ExitOr<std::optional<InputRecording>> replay = ApplyReplay(options);
  if (!replay.value) {
    return replay.status;
  }
  ExitOr<SessionSettings> made = MakeSettings(options, replay.value->has_value());
  if (!made.value) {
    return made.status;
  }
  SessionSettings& settings = *made.value;
  ExitOr<std::unique_ptr<Backend>> backend = MakeBackend(settings.engine, std::move(*replay.value));
  if (!backend.value) {
    return backend.status;
  }
  MarkStartStep("window open");
  SessionRecording recording;
  if (!recording.Start(options, settings.engine, *backend.value)) {
    return kUsageError;
  }

  Engine engine(settings.engine, std::move(*backend.value));
  MarkStartStep("engine up (save open, sound device)");
  RegisterScenes(engine.Scenes(), data, settings.game);
  const std::string startScene = StartScene(options, engine);
  recording.NoteStart(engine, startScene);
  if (startScene != engine.Scenes().NameAt(0)) {
    // Started past the intro: make the long-lived objects the boot and home scenes would.
    PrepareDirectStart(engine, *data);
  }
  MarkStartStep("shared services and screens built");
  AttachTools(engine, std::move(settings.tools));
  // Every name that gets here was checked against the scene list (IsKnownScene).
  if (engine.Scenes().LoadNow(engine, startScene) != SceneLoadStatus::Scheduled) {
    return kUsageError;
  }
  return RunGame(engine, options, stopSignals, recording);
}
