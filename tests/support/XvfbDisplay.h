#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <sys/types.h>

namespace skyhop::testing_support {

// Gives the test process an X display to open windows on. When DISPLAY is set it is used as
// is; otherwise a private Xvfb is started for this object's lifetime (the server picks a free
// display number itself, so tests running in parallel never collide) with Mesa's software
// OpenGL, and DISPLAY points at it until the server is stopped.
class XvfbDisplay {
 public:
  // How long a test may draw on its private server. An X server or GL driver that stops
  // answering would otherwise hold the test until CTest's timeout, minutes later.
  static constexpr std::chrono::seconds kHangLimit{30};

  // `hangLimit`: once the private server has run that long, the process reports the hang on
  // stderr, kills the server and aborts. Nothing for a benchmark, which may draw for long.
  explicit XvfbDisplay(std::optional<std::chrono::seconds> hangLimit = kHangLimit);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  [[nodiscard]] bool Ok() const { return error_.empty(); }
  // Why there is no display (empty when there is one).
  [[nodiscard]] const std::string& Error() const { return error_; }
  // The display in use, such as ":3".
  [[nodiscard]] const std::string& Name() const { return name_; }

 private:
  void Start();
  void WatchForHang(std::chrono::seconds limit);

  pid_t server_ = -1;
  std::string name_;
  std::string error_;
  std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::thread watchdog_;
};

}  // namespace skyhop::testing_support
