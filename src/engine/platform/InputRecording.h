#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Keyboard.h"
#include "engine/core/Pointer.h"
#include "engine/core/Screen.h"

namespace skyhop {

// A run's inputs frame by frame: what reached the pointer and the keys, and how long each frame
// lasted, so that playing them back headless gives the same run. The game adds what it needs to
// start the same run (seed, level, data checksum) as named settings.
struct InputRecording {
  // `count` frames of `delta` seconds; the events arrive at the first of them.
  struct Frames {
    std::int64_t count = 1;
    double delta = 0.0;
    std::vector<Pointer::Event> pointer;
    std::vector<Keyboard::Key> keys;
  };

  std::vector<std::pair<std::string, std::string>> settings;
  Screen screen;
  std::vector<Frames> frames;

  // The named setting, or null.
  [[nodiscard]] const std::string* Setting(std::string_view name) const;
  [[nodiscard]] std::int64_t FrameCount() const;
};

struct InputRecordingParse {
  std::optional<InputRecording> recording;
  std::string error;  // "line N: what is wrong" when there is no recording
};

// Reads the text WriteInputRecording writes; anything else gives an error naming its line.
InputRecordingParse ParseInputRecording(std::string_view text);

// Writes a recording as it happens: the settings first, then one frame at a time; runs of
// frames without input of the same length take one line.
class InputRecordingWriter {
 public:
  InputRecordingWriter(std::ostream& out,
                       std::vector<std::pair<std::string, std::string>> settings);
  ~InputRecordingWriter();
  InputRecordingWriter(const InputRecordingWriter&) = delete;
  InputRecordingWriter& operator=(const InputRecordingWriter&) = delete;

  // Adds a setting; only before the first frame, when the header is still to be written.
  void AddSetting(std::string name, std::string value) {
    settings_.emplace_back(std::move(name), std::move(value));
  }
  // Starts the next frame, of `delta` seconds, on a screen of this size.
  void BeginFrame(double delta, const Screen& screen);
  // Inputs that arrive in the current frame.
  void Add(const std::vector<Pointer::Event>& pointer, const std::vector<Keyboard::Key>& keys);
  // Writes what is held back and the end mark; later frames are not written.
  void Finish();
  [[nodiscard]] bool Failed() const { return !out_; }

 private:
  void WriteHeader(const Screen& screen);
  void FlushEmptyRun();
  void FlushFrame();

  std::ostream& out_;
  std::vector<std::pair<std::string, std::string>> settings_;
  bool headerWritten_ = false;
  bool finished_ = false;
  bool inFrame_ = false;
  double lastDelta_ = -1.0;  // the delta the file last set
  InputRecording::Frames current_;
  std::int64_t emptyRun_ = 0;  // frames of lastDelta_ without input, not yet written
};

// Writes a whole recording (tests, tools).
void WriteInputRecording(std::ostream& out, const InputRecording& recording);

}  // namespace skyhop
