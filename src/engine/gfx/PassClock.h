#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skyhop {

// Times a frame's drawing passes for a diagnostic run. Off, it costs a branch. On, each lap
// waits for the GPU to finish what came before it, so a pass's time is its own fill and not
// whatever a deferred renderer happened to run during it; the frames get slower for it.
class PassClock {
 public:
  void SetOn(bool on) { on_ = on; }
  [[nodiscard]] bool On() const { return on_; }

  // Forgets the laps of the frame before.
  void BeginFrame() { laps_.clear(); }
  // Waits for the GPU and starts timing from now: what was drawn before counts for nothing.
  void Restart();
  // Waits for the GPU and adds the time since the last lap or restart to `pass`.
  void Lap(std::string_view pass);

  // This frame's passes in the order first timed, with their milliseconds.
  [[nodiscard]] const std::vector<std::pair<std::string, double>>& Laps() const { return laps_; }

 private:
  bool on_ = false;
  std::chrono::steady_clock::time_point last_;
  std::vector<std::pair<std::string, double>> laps_;
};

}  // namespace skyhop
