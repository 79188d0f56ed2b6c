#include "engine/gfx/PassClock.h"

#include <algorithm>

#include "engine/gfx/GlApi.h"

namespace skyhop {

void PassClock::Restart() {
  if (!on_) {
    return;
  }
  glFinish();
  last_ = std::chrono::steady_clock::now();
}

void PassClock::Lap(std::string_view pass) {
  if (!on_) {
    return;
  }
  glFinish();
  const auto now = std::chrono::steady_clock::now();
  const double milliseconds = std::chrono::duration<double, std::milli>(now - last_).count();
  last_ = now;
  const auto found =
      std::find_if(laps_.begin(), laps_.end(), [&](const auto& lap) { return lap.first == pass; });
  if (found != laps_.end()) {
    found->second += milliseconds;
  } else {
    laps_.emplace_back(std::string(pass), milliseconds);
  }
}

}  // namespace skyhop
