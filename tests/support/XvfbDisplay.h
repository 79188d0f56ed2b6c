#pragma once

#include <string>

#include <sys/types.h>

namespace skyhop::testing_support {

// Gives the test process an X display to open windows on. When DISPLAY is set it is used as
// is; otherwise a private Xvfb is started for this object's lifetime (the server picks a free
// display number itself, so tests running in parallel never collide) with Mesa's software
// OpenGL, and DISPLAY points at it until the server is stopped.
class XvfbDisplay {
 public:
  XvfbDisplay();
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

  pid_t server_ = -1;
  std::string name_;
  std::string error_;
};

}  // namespace skyhop::testing_support
