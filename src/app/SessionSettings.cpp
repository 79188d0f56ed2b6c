#include "app/SessionSettings.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace skyhop {

namespace {

// A report's destination: standard output for "-", else a file. Null, after one error line,
// when the file cannot be written.
std::shared_ptr<std::ostream> OpenReport(const std::string& target) {
  if (target == "-") {
    return {std::shared_ptr<std::ostream>{}, &std::cout};
  }
  auto file = std::make_shared<std::ofstream>(target, std::ios::trunc);
  if (!*file) {
    LogError("cannot write the report to " + target + "; check the folder exists");
    return nullptr;
  }
  return file;
}

// Opens `target` into `stream` when it is given; false after one error line.
bool OpenWhenGiven(const std::optional<std::string>& target,
                   std::shared_ptr<std::ostream>& stream) {
  if (target) {
    stream = OpenReport(*target);
  }
  return !target || stream != nullptr;
}

std::optional<std::string> Named(const std::optional<std::filesystem::path>& file) {
  return file ? std::optional<std::string>(file->string()) : std::nullopt;
}

ToolOptions ToolsOf(const Options& options, bool replaying) {
  ToolOptions tools;
  tools.replay = replaying;
  tools.levels = options.levels.value_or(0);
  tools.flyThrough = options.flyThrough;
  tools.presses = options.presses;
  if (options.autoplay) {
    tools.autoplay = options.autoplaySkill == std::optional<std::string>("human")
                         ? AutopilotSkill::Human
                         : AutopilotSkill::Perfect;
    // In a window the outcome stays on screen a moment; headless runs end at once.
    tools.lingerSeconds = options.headless ? 0.0 : 2.0;
    tools.acceptRevive = options.autoplayRevive.value_or(true);
    tools.claimCoins = options.autoplayClaim.value_or(true);
  }
  return tools;
}

EngineConfig EngineConfigOf(const Options& options, bool replaying) {
  EngineConfig config;
  config.headless = options.headless;
  config.fixedStep = options.fixedStep;
  config.seed = options.seed ? *options.seed : std::random_device{}();
  config.dataDir = replaying         ? std::filesystem::path()
                   : options.dataDir ? *options.dataDir
                                     : DefaultDataFolder();
  config.windowWidth = options.windowWidth;
  config.windowHeight = options.windowHeight;
  config.fullscreen = options.fullscreen;
  config.restoreWindowPlacement = !options.windowPlacementGiven;
  config.mute = options.mute;
  config.today = options.today;
  return config;
}

}  // namespace

ExitOr<SessionSettings> MakeSettings(const Options& options, bool replaying) {
  SessionSettings settings;
  settings.game.level = options.level;
  settings.tools = ToolsOf(options, replaying);
  if (!OpenWhenGiven(options.report, settings.tools.report) ||
      !OpenWhenGiven(Named(options.claimLog), settings.tools.claimLog) ||
      !OpenWhenGiven(Named(options.soakStats), settings.tools.soakStats)) {
    return ExitOr<SessionSettings>::Exit(kUsageError);
  }
  settings.engine = EngineConfigOf(options, replaying);
  settings.tools.seed = settings.engine.seed;
  return ExitOr<SessionSettings>::Go(std::move(settings));
}

}  // namespace skyhop
