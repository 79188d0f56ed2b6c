#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "engine/platform/InputRecording.h"

namespace skyhop {

class Backend;
class Engine;
struct EngineConfig;

// --record: the session's inputs, frame by frame, with what its replay needs to start the same
// run (the seed, the level or levels, the data files' checksum, the start scene, the day and
// whether the save started empty).
class SessionRecording {
 public:
  // The recording's note of the save the run started from: empty, or holding progress.
  static constexpr std::string_view kSaveSetting = "save";
  static constexpr std::string_view kEmptySave = "empty";

  SessionRecording() = default;
  SessionRecording(const SessionRecording&) = delete;
  SessionRecording& operator=(const SessionRecording&) = delete;

  // When the command line asks for a recording: opens its file and puts a recorder between the
  // engine and `backend` (the headless one when null). False after one error line.
  [[nodiscard]] bool Start(const Options& options, const EngineConfig& config,
                           std::unique_ptr<Backend>& backend);
  // Notes what the first frame's header carries, before that frame: the start scene, the day
  // (pinned for the session, as its replay will) and whether the save is empty.
  void NoteStart(Engine& engine, const std::string& startScene);
  // Writes the end; false after one error line when the file could not be written whole.
  [[nodiscard]] bool Finish();

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  std::optional<InputRecordingWriter> writer_;
};

}  // namespace skyhop
