#include "content/data/JsonDocument.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace skyhop {

namespace {

using nlohmann::json;

// Follows where the parser is, so that a key given twice in one object can be named by its
// place ("bands[2].minLevel"); the parser itself would silently keep the last one.
class DuplicateKeyFinder {
 public:
  bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        frames_.push_back({event == json::parse_event_t::object_start, {}, {}, 0});
        break;
      case json::parse_event_t::key:
        frames_.back().key = parsed.get<std::string>();
        if (!frames_.back().keys.insert(frames_.back().key).second) {
          duplicates_.push_back(Path());
        }
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        frames_.pop_back();
        NextElement();
        break;
      case json::parse_event_t::value:
        NextElement();
        break;
    }
    return true;
  }

  [[nodiscard]] const std::vector<std::string>& Duplicates() const { return duplicates_; }

 private:
  struct Frame {
    bool isObject;
    std::set<std::string, std::less<>> keys;
    std::string key;    // the latest key of an object
    std::size_t index;  // the current element of an array
  };

  void NextElement() {
    if (!frames_.empty() && !frames_.back().isObject) {
      ++frames_.back().index;
    }
  }
  std::string Path() const {
    std::string path;
    for (const Frame& frame : frames_) {
      if (frame.isObject) {
        path += (path.empty() ? "" : ".") + frame.key;
      } else {
        path += "[" + std::to_string(frame.index) + "]";
      }
    }
    return path;
  }

  std::vector<Frame> frames_;
  std::vector<std::string> duplicates_;
};

}  // namespace

std::optional<nlohmann::json> ParseJsonDocument(std::string_view text, std::string_view fileName,
                                                std::vector<std::string>& problems) {
  try {
    DuplicateKeyFinder finder;
    nlohmann::json document = nlohmann::json::parse(text, std::ref(finder));
    if (finder.Duplicates().empty()) {
      return document;
    }
    for (const std::string& path : finder.Duplicates()) {
      problems.push_back(std::string(fileName) + ": " + path +
                         " is given twice in the same entry; keep one of them");
    }
    return std::nullopt;
  } catch (const nlohmann::json::exception& error) {
    // The library's text reads "[json.exception.parse_error.101] parse error at line 3, ...".
    std::string detail = error.what();
    if (const std::size_t end = detail.find("] ");
        detail.starts_with("[json.") && end != std::string::npos) {
      detail.erase(0, end + 2);
    }
    problems.push_back(std::string(fileName) + ": is not valid JSON (" + detail +
                       "); fix the syntax or restore the file from a fresh copy of the game");
    return std::nullopt;
  }
}

std::optional<std::string> ReadDataFile(const std::filesystem::path& file,
                                        std::vector<std::string>& problems) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    problems.push_back(file.string() +
                       ": is missing or not a file; restore it from a fresh copy of the game");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    problems.push_back(file.string() + ": cannot be opened (" + std::strerror(errno) +
                       "); check its permissions");
    return std::nullopt;
  }
  // In one read: a stream copy goes a character at a time, which the browser's start feels.
  std::string text;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), size);
  }
  if (!in) {
    problems.push_back(file.string() + ": cannot be read (" + std::strerror(errno) +
                       "); check the disk, or restore it from a fresh copy of the game");
    return std::nullopt;
  }
  return text;
}

}  // namespace skyhop
