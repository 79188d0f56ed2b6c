#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skyhop {

// One line on stderr, prefixed with the program's name. Errors say what happened and what to do.
void LogError(std::string_view message);
void LogInfo(std::string_view message);

// While it lives, the log's lines come here instead of stderr, so a test can read what was said.
// Sinks nest: the newest one takes the lines, and the one before takes them again once it goes.
class LogSink {
 public:
  LogSink();
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

  // The messages so far, in order, without the program's name.
  [[nodiscard]] const std::vector<std::string>& Lines() const { return lines_; }
  // The messages joined as stderr would have shown them, one per line.
  [[nodiscard]] std::string Text() const;
  // How many messages contain `part`.
  [[nodiscard]] std::size_t CountContaining(std::string_view part) const;

 private:
  friend void LogError(std::string_view message);
  friend void LogInfo(std::string_view message);
  // To the newest sink, or to stderr when none is attached.
  static void Write(std::string_view message);

  LogSink* previous_;
  std::vector<std::string> lines_;
};

}  // namespace skyhop
