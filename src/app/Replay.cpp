#include "app/Replay.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "app/ReadOptions.h"
#include "app/SessionRecording.h"
#include "content/data/AuthoredDataFolder.h"
#include "content/data/DataChecksum.h"
#include "engine/core/Log.h"

namespace skyhop {

namespace {

// A setting of the recording as a number, when it holds one.
template <class Number>
std::optional<Number> NumberSetting(const InputRecording& recording, std::string_view name) {
  const std::string* text = recording.Setting(name);
  Number value{};
  if (text == nullptr || std::from_chars(text->data(), text->data() + text->size(), value).ptr !=
                             text->data() + text->size()) {
    return std::nullopt;
  }
  return value;
}

// The recording the file holds, checked against this build's data and save; nothing after one
// error line.
std::optional<InputRecording> ReadReplay(const std::filesystem::path& file) {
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
  const std::string* save = parsed.recording->Setting(SessionRecording::kSaveSetting);
  if (save != nullptr && *save != SessionRecording::kEmptySave) {
    LogError("the replay " + file.string() +
             " was recorded over a save that already held progress, and a replay starts from "
             "an empty save, so it would play a different run: record it again with an empty "
             "--data-dir");
    return std::nullopt;
  }
  return std::move(parsed.recording);
}

}  // namespace

ExitOr<std::optional<InputRecording>> ApplyReplay(Options& options) {
  using Replay = ExitOr<std::optional<InputRecording>>;
  if (!options.replay) {
    return Replay::Go(std::nullopt);
  }
  std::optional<InputRecording> replay = ReadReplay(*options.replay);
  if (!replay) {
    return Replay::Exit(kDataError);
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
    if (!IsKnownScene(*scene)) {
      return Replay::Exit(kUsageError);
    }
    options.scene = *scene;
  }
  options.windowWidth = replay->screen.width;
  options.windowHeight = replay->screen.height;
  if (!options.report) {
    options.report = "-";
  }
  return Replay::Go(std::move(replay));
}

}  // namespace skyhop
