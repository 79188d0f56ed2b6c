#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace skyhop {

namespace {
// The log is one service for the whole process, like stderr itself; null writes to stderr.
LogSink* attachedSink = nullptr;
}  // namespace

void LogSink::Write(std::string_view message) {
  if (attachedSink != nullptr) {
    attachedSink->lines_.emplace_back(message);
    return;
  }
  std::string line = "skyhop: ";
  line.append(message);
  line.push_back('\n');
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

void LogError(std::string_view message) {
  LogSink::Write(message);
}

void LogInfo(std::string_view message) {
  LogSink::Write(message);
}

LogSink::LogSink() : previous_(attachedSink) {
  attachedSink = this;
}

LogSink::~LogSink() {
  attachedSink = previous_;
}

std::string LogSink::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text.push_back('\n');
  }
  return text;
}

std::size_t LogSink::CountContaining(std::string_view part) const {
  return static_cast<std::size_t>(std::count_if(
      lines_.begin(), lines_.end(),
      [part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

}  // namespace skyhop
