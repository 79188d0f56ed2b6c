#pragma once

#include <cstdio>
#include <string>

namespace skyhop::testing_support {

// Catches what reaches the process's stderr itself while it lives, libraries' own output
// included; the game's log lines are read through LogSink instead.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // What was written so far.
  [[nodiscard]] std::string Text() const;

 private:
  std::FILE* file_;
  int saved_;
};

}  // namespace skyhop::testing_support
