// Entry point: reads the command line, picks a backend, registers the scenes, runs the loop.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/StopSignals.h"
#include "app/UnwritableReason.h"
#include "autopilot/FlowReport.h"
#include "content/data/AuthoredDataFolder.h"
#include "content/data/DataChecksum.h"
#include "content/data/GameDataLoader.h"
#include "content/data/SaveSummary.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/SharedServices.h"
#include "content/sound/AudioExport.h"
#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/InputRecording.h"
#include "engine/platform/RecordingBackend.h"
#include "engine/platform/ReplayBackend.h"
#include "engine/platform/WindowBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameStats.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveCheck.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kDataError = 2;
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

// Whether the files the session writes can go where the command line says; when one cannot, one
// error line names it. Found at exit, a bad path would throw the whole session's output away.
bool OutputFilesCanBeWritten(const skyhop::Options& options) {
  struct Output {
    const std::optional<std::filesystem::path>& file;
    std::string_view option;
    std::string_view what;
  };
  for (const Output& output : {Output{options.frameStats, "--frame-stats", "the frame times"},
                               Output{options.screenshot, "--screenshot", "the screenshot"},
                               Output{options.record, "--record", "the recording"}}) {
    if (!output.file) {
      continue;
    }
    if (const std::optional<std::string> why = skyhop::UnwritableReason(*output.file)) {
      skyhop::LogError("cannot write " + std::string(output.what) + " to " + output.file->string() +
                       " (" + *why + "); give " + std::string(output.option) +
                       " a file in a folder that exists and is writable");
      return false;
    }
  }
  return true;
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

// A setting of the recording as a number, when it holds one.
template <class Number>
std::optional<Number> NumberSetting(const skyhop::InputRecording& recording,
                                    std::string_view name) {
  const std::string* text = recording.Setting(name);
  Number value{};
  if (text == nullptr || std::from_chars(text->data(), text->data() + text->size(), value).ptr !=
                             text->data() + text->size()) {
    return std::nullopt;
  }
  return value;
}

// The recording's note of the save the run started from: empty, or holding progress.
constexpr std::string_view kSaveSetting = "save";
constexpr std::string_view kEmptySave = "empty";

// The recording --replay names, checked against this build's data and save; nothing after one
// error line.
std::optional<skyhop::InputRecording> ReadReplay(const std::filesystem::path& file) {
  using namespace skyhop;
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    LogError("cannot read the replay " + file.string() +
             ": it is a folder; give --replay a file made with --record");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogError("cannot read the replay " + file.string() + "; check the file name");
    return std::nullopt;
  }
  // Copied through the stream, whose failure is a state: a read error cannot end the program,
  // and what it cut short is refused below as damaged.
  std::ostringstream text;
  text << in.rdbuf();
  InputRecordingParse parsed = ParseInputRecording(text.str());
  if (!parsed.recording) {
    LogError("the replay " + file.string() + " is damaged (" + parsed.error +
             "); record it again with --record");
    return std::nullopt;
  }
  // A number that does not read would quietly start another run.
  const InputRecording& recording = *parsed.recording;
  for (const std::string_view name : {"seed", "today", "level", "levels"}) {
    const bool counts = name == "level" || name == "levels";
    const bool reads = name == "seed" ? NumberSetting<std::uint64_t>(recording, name).has_value()
                                      : NumberSetting<std::int32_t>(recording, name).value_or(-1) >=
                                            (counts ? 1 : 0);
    if (recording.Setting(name) != nullptr && !reads) {
      LogError("the replay " + file.string() + " is damaged (its " + std::string(name) +
               " is not a whole number" + (counts ? ", 1 or more" : "") +
               "); record it again with --record");
      return std::nullopt;
    }
  }
  const std::string* recorded = parsed.recording->Setting("data");
  const std::string ours = DataChecksum(AuthoredDataFolder());
  if (recorded == nullptr || *recorded != ours) {
    LogError("the replay " + file.string() + " was recorded with other data files (checksum " +
             (recorded != nullptr ? *recorded : std::string("none")) + ", this build's is " + ours +
             "); it would play a different run, so it is not played: record it again");
    return std::nullopt;
  }
  // Recordings from before the save was noted were all made over an empty one.
  const std::string* save = parsed.recording->Setting(kSaveSetting);
  if (save != nullptr && *save != kEmptySave) {
    LogError("the replay " + file.string() +
             " was recorded over a save that already held progress, and a replay starts from "
             "an empty save, so it would play a different run: record it again with an empty "
             "--data-dir");
    return std::nullopt;
  }
  return std::move(parsed.recording);
}

// --check-save: one line of what the save holds on standard output; status 1, after one error
// line, when it is damaged, cannot be opened or cannot be reached.
int CheckSaveFolder(const std::filesystem::path& folder, const skyhop::GameData& data) {
  using namespace skyhop;
  const SaveCheck check = CheckSave(folder);
  std::cout << SaveSummary(check, data).dump() << "\n";
  if (check.state == SaveCheck::State::kDamaged) {
    LogError("the save file " + check.file.string() + " is damaged (" + check.reason +
             "); the next start moves it aside and begins an empty save");
    return 1;
  }
  if (check.state == SaveCheck::State::kUnavailable) {
    LogError("the save file " + check.file.string() + " cannot be opened (" + check.reason +
             "); check the folder and the file are readable and writable");
    return 1;
  }
  if (check.state == SaveCheck::State::kUnreadable) {
    LogError("the save file " + check.file.string() + " cannot be reached (" + check.reason +
             "), so whether a save is there cannot be told: make that folder searchable "
             "(chmod u+x) and check again");
    return 1;
  }
  return 0;
}

// The frame-time summary, written once at exit; false after one error line.
bool WriteFrameStats(const skyhop::FrameStats& stats, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::trunc);
  out << stats.ToJson() << "\n";
  if (!out.flush()) {
    skyhop::LogError("cannot write the frame times to " + file.string() +
                     "; check the folder exists and is writable");
    return false;
  }
  return true;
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
  Options options = parsed.options;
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
  if (!OutputFilesCanBeWritten(options)) {
    return kUsageError;
  }
  // Broken data would otherwise surface mid-level; find it before any window opens.
  auto loaded = LoadData(options.checkData);
  if (const int* stop = std::get_if<int>(&loaded)) {
    return *stop;
  }
  if (options.checkSave) {
    return CheckSaveFolder(options.dataDir ? *options.dataDir : DefaultDataFolder(),
                           *std::get<std::shared_ptr<const GameData>>(loaded));
  }
  if (options.exportAudio) {
    const auto& data = *std::get<std::shared_ptr<const GameData>>(loaded);
    return ExportAudio(data, *options.exportAudio, std::cout) ? 0 : 1;
  }
  // A replay starts the recorded run again: same seed, level, scene and screen, headless, from
  // an empty save that it never writes.
  std::optional<InputRecording> replay;
  if (options.replay) {
    replay = ReadReplay(*options.replay);
    if (!replay) {
      return kDataError;
    }
    options.headless = true;
    options.seed = NumberSetting<std::uint64_t>(*replay, "seed").value_or(1);
    options.level = NumberSetting<int>(*replay, "level");
    options.levels = NumberSetting<int>(*replay, "levels");
    // Recordings from before the day was noted were all headless, on the headless day.
    if (const std::optional<std::int32_t> today = NumberSetting<std::int32_t>(*replay, "today")) {
      options.today = today;
    }
    if (const std::string* scene = replay->Setting("scene")) {
      options.scene = *scene;
    }
    options.windowWidth = replay->screen.width;
    options.windowHeight = replay->screen.height;
    if (!options.report) {
      options.report = "-";
    }
  }
  GameOptions gameOptions;
  gameOptions.reportRun = replay.has_value();
  gameOptions.autoplayLevels = options.levels.value_or(0);
  gameOptions.level = options.level;
  gameOptions.flyThrough = options.flyThrough;
  if (options.report) {
    gameOptions.report = OpenReport(*options.report);
    if (gameOptions.report == nullptr) {
      return kUsageError;
    }
  }
  if (options.claimLog) {
    gameOptions.claimLog = OpenReport(options.claimLog->string());
    if (gameOptions.claimLog == nullptr) {
      return kUsageError;
    }
  }
  std::shared_ptr<std::ostream> soakStats;
  if (options.soakStats) {
    soakStats = OpenReport(options.soakStats->string());
    if (soakStats == nullptr) {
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
    gameOptions.autoplayClaim = options.autoplayClaim.value_or(true);
  }
  config.dataDir = replay            ? std::filesystem::path()
                   : options.dataDir ? *options.dataDir
                                     : DefaultDataFolder();
  config.windowWidth = options.windowWidth;
  config.windowHeight = options.windowHeight;
  config.fullscreen = options.fullscreen;
  config.restoreWindowPlacement = !options.windowPlacementGiven;
  config.mute = options.mute;
  config.today = options.today;

  // A fly-through or an autopilot run is a walk through a level, so it starts there unless
  // told otherwise.
  // A run through the menus starts at the intro like a player's.
  const std::string firstScene = options.scene                            ? *options.scene
                                 : options.levels                         ? std::string()
                                 : options.flyThrough || options.autoplay ? std::string("Ingame")
                                                                          : std::string();

  std::unique_ptr<Backend> backend;
  if (replay) {
    backend = std::make_unique<ReplayBackend>(std::move(*replay));
  } else if (!options.headless) {
    backend = CreateWindowBackend(config);
    if (backend == nullptr) {
      return 1;
    }
  }
  std::ofstream recordFile;
  std::optional<InputRecordingWriter> recorder;
  if (options.record) {
    recordFile.open(*options.record, std::ios::trunc | std::ios::binary);
    if (!recordFile) {
      LogError("cannot write the recording to " + options.record->string() +
               "; check the folder exists and is writable");
      return kUsageError;
    }
    std::vector<std::pair<std::string, std::string>> settings = {
        {"seed", std::to_string(config.seed)}, {"data", DataChecksum(AuthoredDataFolder())}};
    if (options.level) {
      settings.emplace_back("level", std::to_string(*options.level));
    }
    if (options.levels) {
      settings.emplace_back("levels", std::to_string(*options.levels));
    }
    recorder.emplace(recordFile, std::move(settings));
    if (backend == nullptr) {
      backend = std::make_unique<HeadlessBackend>();
    }
    backend = std::make_unique<RecordingBackend>(std::move(backend), *recorder,
                                                 Screen{config.windowWidth, config.windowHeight});
  }

  Engine engine(config, std::move(backend));
  const std::shared_ptr<std::ostream> flowReport = gameOptions.report;
  RegisterScenes(engine.Scenes(), std::get<std::shared_ptr<const GameData>>(loaded),
                 std::move(gameOptions));
  const std::string startScene = firstScene.empty() ? engine.Scenes().NameAt(0) : firstScene;
  if (recorder) {
    // Written before the first frame, which is when the header goes out.
    recorder->AddSetting("scene", startScene);
    // The daily reward counts days: the session keeps the day it started on, and so does its
    // replay.
    const std::int32_t today = engine.Calendar().Today();
    engine.Calendar().Pin(today);
    recorder->AddSetting("today", std::to_string(today));
    // Noted before a scene writes anything: its replay starts from an empty save.
    const bool emptySave = engine.Store().IsEmpty();
    recorder->AddSetting(std::string(kSaveSetting), emptySave ? std::string(kEmptySave) : "in-use");
    if (!emptySave) {
      LogError(
          "recording over a save that already holds progress: the recording will not "
          "replay (a replay starts from an empty save); record with an empty --data-dir");
    }
  }
  if (startScene != engine.Scenes().NameAt(0)) {
    // Started past the intro: make the long-lived objects the boot and home scenes would.
    PrepareDirectStart(engine, *std::get<std::shared_ptr<const GameData>>(loaded));
  }
  if (options.levels) {
    // A replay's inputs already hold every tap the pilot made; it only keeps the account.
    if (options.replay) {
      AddFlowReport(engine, flowReport);
    } else {
      AddFlowPilot(engine, *options.levels, flowReport, std::move(soakStats));
    }
  }
  if (!options.presses.empty()) {
    AddPressScript(engine, options.presses);
  }
  if (!options.taps.empty()) {
    AddScriptedTaps(engine, options.taps);
  }
  if (engine.Scenes().LoadNow(engine, startScene) != SceneLoadStatus::Scheduled) {
    std::string known;
    for (std::size_t i = 0; i < engine.Scenes().SceneCount(); ++i) {
      known += (i == 0 ? "" : ", ") + engine.Scenes().NameAt(i);
    }
    LogError("there is no scene '" + startScene + "'; the scenes are " + known);
    return kUsageError;
  }

  FrameStats frameStats;
  if (options.frameStats) {
    engine.RecordFrameStats(&frameStats);
  }
  engine.Run(options.frames, [&stopSignals] { return stopSignals.Requested(); });
  engine.RecordFrameStats(nullptr);
  // A game cut short still gets its summary, so its replay (which plays to the cut) matches it.
  if (FlowReport* report = engine.FindComponent<FlowReport>()) {
    report->WriteSummary();
  }

  // The window reports its own failures; headless there is simply nothing to read back.
  if (options.screenshot && !engine.SaveScreenshot(*options.screenshot) && engine.IsHeadless()) {
    LogError("no screenshot written to " + options.screenshot->string() +
             ": screenshots need a window (run without --headless, under X)");
  }
  engine.Shutdown();
  if (recorder) {
    recorder->Finish();
    if (recorder->Failed()) {
      LogError("the recording " + options.record->string() + " could not be written whole; " +
               "check the disk has room");
      return 1;
    }
  }
  if (options.frameStats && !WriteFrameStats(frameStats, *options.frameStats)) {
    return 1;
  }
  stopSignals.Finished();
  return engine.Rendering().GraphicsFailed() ? 1 : 0;  // the shader compiler's line says why
}
