#include "engine/platform/InputRecording.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "engine/core/CharConv.h"

namespace skyhop {

namespace {

constexpr std::string_view kMagic = "skyhop-inputs 1";
// Past this a file is not a run anyone played (about 50 years of frames at 60 per second).
constexpr std::int64_t kMostFrames = std::int64_t{1} << 36;
constexpr int kMostScreenSide = 16384;

constexpr std::array<std::string_view, 3> kPointerWords = {"press", "move", "release"};
// In the order of Keyboard::Key, so that every key a frame can receive is written down.
constexpr std::array<std::string_view, 7> kKeyWords = {"left",    "right", "up",   "down",
                                                       "confirm", "back",  "pause"};
static_assert(kKeyWords.size() == static_cast<std::size_t>(Keyboard::Key::Count));

// Seventeen digits bring a double back exactly, nine a float.
std::string Exact(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.17g", value);
  return text.data();
}
std::string Exact(float value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.9g", static_cast<double>(value));
  return text.data();
}

// The words of a line, split at single spaces.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    words.push_back(line.substr(0, space));
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
  }
  return words;
}

template <class Number>
bool ReadNumber(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  std::from_chars_result read{};
  if constexpr (std::is_floating_point_v<Number>) {
    read = charconv::FromChars(text.data(), end, out);
  } else {
    read = std::from_chars(text.data(), end, out);
  }
  return read.ec == std::errc() && read.ptr == end;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  InputRecordingParse Read() {
    InputRecordingParse result;
    InputRecording recording;
    if (!NextLine() || line_ != kMagic) {
      return Fail("not an input recording (it starts with \"" + std::string(kMagic) + "\")");
    }
    bool haveScreen = false;
    bool ended = false;
    bool inputsOpen = false;  // right after a "frame" line or its inputs
    double delta = -1.0;
    std::int64_t total = 0;
    while (!ended && NextLine()) {
      const std::vector<std::string_view> words = Words(line_);
      const std::string_view word = words.empty() ? std::string_view() : words[0];
      const bool isInput = IsPointerWord(word) || word == "key";
      if (!isInput) {
        inputsOpen = word == "frame";
      }
      if (word == "set" && words.size() >= 3 && recording.frames.empty()) {
        const std::size_t valueAt = words[0].size() + words[1].size() + 2;
        recording.settings.emplace_back(words[1], line_.substr(valueAt));
      } else if (word == "screen" && words.size() == 3 && !haveScreen) {
        if (!ReadNumber(words[1], recording.screen.width) ||
            !ReadNumber(words[2], recording.screen.height) || !Side(recording.screen.width) ||
            !Side(recording.screen.height)) {
          return Fail("the screen size must be two whole numbers from 1 to 16384");
        }
        haveScreen = true;
      } else if (word == "delta" && words.size() == 2) {
        if (!ReadNumber(words[1], delta) || !std::isfinite(delta) || delta < 0.0 || delta > 60.0) {
          return Fail("a frame lasts 0 to 60 seconds");
        }
      } else if (word == "frames" || word == "frame") {
        if (!haveScreen || delta < 0.0) {
          return Fail("frames need the screen and delta lines before them");
        }
        InputRecording::Frames frames;
        frames.delta = delta;
        if (word == "frames" && (words.size() != 2 || !ReadNumber(words[1], frames.count) ||
                                 frames.count < 1 || frames.count > kMostFrames - total)) {
          return Fail("\"frames\" takes a count of frames, 1 or more");
        }
        if (word == "frame" && words.size() != 1) {
          return Fail("\"frame\" stands alone; its inputs follow on their own lines");
        }
        total += frames.count;
        recording.frames.push_back(std::move(frames));
      } else if (isInput) {
        if (!inputsOpen) {
          return Fail("an input belongs to a \"frame\" line before it");
        }
        if (!ReadInput(words, recording.frames.back())) {
          return Fail("an input is press, move or release X Y, or key and a key's name");
        }
      } else if (word == "end" && words.size() == 1) {
        ended = true;
      } else {
        return Fail("\"" + std::string(line_.substr(0, 40)) + "\" is not a line of a recording");
      }
    }
    if (!ended) {
      return Fail("the recording stops before its \"end\" line; it was cut off");
    }
    if (NextLine()) {
      return Fail("there is more after the \"end\" line");
    }
    result.recording = std::move(recording);
    return result;
  }

 private:
  static bool Side(int value) { return value >= 1 && value <= kMostScreenSide; }

  static bool IsPointerWord(std::string_view word) {
    return std::any_of(kPointerWords.begin(), kPointerWords.end(),
                       [word](std::string_view known) { return word == known; });
  }

  static bool ReadInput(const std::vector<std::string_view>& words, InputRecording::Frames& frame) {
    if (words[0] == "key") {
      for (std::size_t i = 0; words.size() == 2 && i < kKeyWords.size(); ++i) {
        if (words[1] == kKeyWords[i]) {
          frame.keys.push_back(static_cast<Keyboard::Key>(i));
          return true;
        }
      }
      return false;
    }
    Pointer::Event event{};
    if (words.size() != 3 || !ReadNumber(words[1], event.position.x) ||
        !ReadNumber(words[2], event.position.y) || !std::isfinite(event.position.x) ||
        !std::isfinite(event.position.y)) {
      return false;
    }
    for (std::size_t i = 0; i < kPointerWords.size(); ++i) {
      if (words[0] == kPointerWords[i]) {
        event.kind = static_cast<Pointer::Kind>(i);
      }
    }
    frame.pointer.push_back(event);
    return true;
  }

  bool NextLine() {
    if (rest_ >= text_.size()) {
      return false;
    }
    const std::size_t end = text_.find('\n', rest_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    line_ = text_.substr(rest_, stop - rest_);
    rest_ = stop + 1;
    ++lineNumber_;
    return true;
  }

  InputRecordingParse Fail(const std::string& why) const {
    return {std::nullopt, "line " + std::to_string(lineNumber_) + ": " + why};
  }

  std::string_view text_;
  std::size_t rest_ = 0;
  std::string_view line_;
  std::size_t lineNumber_ = 0;
};

}  // namespace

const std::string* InputRecording::Setting(std::string_view name) const {
  for (const auto& [key, value] : settings) {
    if (key == name) {
      return &value;
    }
  }
  return nullptr;
}

std::int64_t InputRecording::FrameCount() const {
  std::int64_t total = 0;
  for (const Frames& run : frames) {
    total += run.count;
  }
  return total;
}

InputRecordingParse ParseInputRecording(std::string_view text) {
  return Reader(text).Read();
}

InputRecordingWriter::InputRecordingWriter(
    std::ostream& out, std::vector<std::pair<std::string, std::string>> settings)
    : out_(out), settings_(std::move(settings)) {}

InputRecordingWriter::~InputRecordingWriter() {
  Finish();
}

void InputRecordingWriter::WriteHeader(const Screen& screen) {
  out_ << kMagic << '\n';
  for (const auto& [name, value] : settings_) {
    out_ << "set " << name << ' ' << value << '\n';
  }
  out_ << "screen " << screen.width << ' ' << screen.height << '\n';
  headerWritten_ = true;
}

void InputRecordingWriter::BeginFrame(double delta, const Screen& screen) {
  if (finished_) {
    return;
  }
  if (!headerWritten_) {
    WriteHeader(screen);
  }
  FlushFrame();
  current_ = {1, delta, {}, {}};
  inFrame_ = true;
}

void InputRecordingWriter::Add(const std::vector<Pointer::Event>& pointer,
                               const std::vector<Keyboard::Key>& keys) {
  if (!inFrame_) {
    return;
  }
  current_.pointer.insert(current_.pointer.end(), pointer.begin(), pointer.end());
  for (const Keyboard::Key key : keys) {
    if (static_cast<std::size_t>(key) < kKeyWords.size()) {
      current_.keys.push_back(key);
    }
  }
}

void InputRecordingWriter::FlushEmptyRun() {
  if (emptyRun_ > 0) {
    out_ << "frames " << emptyRun_ << '\n';
    emptyRun_ = 0;
  }
}

void InputRecordingWriter::FlushFrame() {
  if (!inFrame_) {
    return;
  }
  inFrame_ = false;
  // Exact comparison on purpose: the same delta again needs no new line.
  if (current_.delta != lastDelta_) {
    FlushEmptyRun();
    out_ << "delta " << Exact(current_.delta) << '\n';
    lastDelta_ = current_.delta;
  }
  if (current_.pointer.empty() && current_.keys.empty()) {
    ++emptyRun_;
    return;
  }
  FlushEmptyRun();
  out_ << "frame\n";
  for (const Pointer::Event& event : current_.pointer) {
    out_ << kPointerWords[static_cast<std::size_t>(event.kind)] << ' ' << Exact(event.position.x)
         << ' ' << Exact(event.position.y) << '\n';
  }
  for (const Keyboard::Key key : current_.keys) {
    out_ << "key " << kKeyWords[static_cast<std::size_t>(key)] << '\n';
  }
}

void InputRecordingWriter::Finish() {
  if (finished_) {
    return;
  }
  finished_ = true;
  if (!headerWritten_) {
    WriteHeader(Screen{});
  }
  FlushFrame();
  FlushEmptyRun();
  out_ << "end\n";
  out_.flush();
}

void WriteInputRecording(std::ostream& out, const InputRecording& recording) {
  InputRecordingWriter writer(out, recording.settings);
  for (const InputRecording::Frames& run : recording.frames) {
    for (std::int64_t i = 0; i < run.count; ++i) {
      writer.BeginFrame(run.delta, recording.screen);
      if (i == 0) {
        writer.Add(run.pointer, run.keys);
      }
    }
  }
  writer.Finish();
}

}  // namespace skyhop
