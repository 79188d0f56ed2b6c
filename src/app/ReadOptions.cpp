#include "app/ReadOptions.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "app/UnwritableReason.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"

namespace skyhop {

namespace {

// Whether the files the session writes can go where the command line says; when one cannot, one
// error line names it. Found at exit, a bad path would throw the whole session's output away.
bool OutputFilesCanBeWritten(const Options& options) {
  struct Output {
    const std::optional<std::filesystem::path>& file;
    std::string_view option;
    std::string_view what;
  };
  const std::array outputs = {Output{options.frameStats, "--frame-stats", "the frame times"},
                              Output{options.passStats, "--pass-stats", "the pass times"},
                              Output{options.screenshot, "--screenshot", "the screenshot"},
                              Output{options.record, "--record", "the recording"}};
  // Stops at the first bad path: one line, as for every other bad value.
  return std::all_of(outputs.begin(), outputs.end(), [](const Output& output) {
    if (!output.file) {
      return true;
    }
    const std::optional<std::string> why = UnwritableReason(*output.file);
    if (why) {
      LogError("cannot write " + std::string(output.what) + " to " + output.file->string() + " (" +
               *why + "); give " + std::string(output.option) +
               " a file in a folder that exists and is writable");
    }
    return !why;
  });
}

}  // namespace

bool IsKnownScene(const std::string& name) {
  if (std::find(kSceneNames.begin(), kSceneNames.end(), name) != kSceneNames.end()) {
    return true;
  }
  std::string known;
  for (const std::string_view scene : kSceneNames) {
    known += (known.empty() ? "" : ", ") + std::string(scene);
  }
  LogError("there is no scene '" + name + "'; the scenes are " + known);
  return false;
}

ExitOr<Options> ReadOptions(const std::vector<std::string>& arguments) {
  const ParseResult parsed = ParseCommandLine(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "skyhop: " << parsed.error << "\n\n" << UsageText();
    return ExitOr<Options>::Exit(kUsageError);
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::cout << UsageText();
    return ExitOr<Options>::Exit(0);
  }
  if (options.version) {
    std::cout << "skyhop " << SKYHOP_VERSION << "\n";
    return ExitOr<Options>::Exit(0);
  }
  if ((options.scene && !IsKnownScene(*options.scene)) || !OutputFilesCanBeWritten(options)) {
    return ExitOr<Options>::Exit(kUsageError);
  }
  return ExitOr<Options>::Go(options);
}

}  // namespace skyhop
