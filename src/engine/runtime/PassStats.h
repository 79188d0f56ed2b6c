#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace skyhop {

class PassClock;

// The times of a diagnostic run's drawing passes, by the screen on show: for each screen the
// median of every pass over the frames that showed it, and of the whole frame.
class PassStats {
 public:
  // `screen` names the screen on show when a frame ends.
  explicit PassStats(std::function<std::string()> screen) : screen_(std::move(screen)) {}

  // One frame: its wall time and the passes `clock` timed in it (a pass it did not draw counts
  // as 0 ms, so a median says what the screen costs, not what it costs when it draws).
  void Add(double frameMilliseconds, const PassClock& clock);

  // {"Home":{"frames":N,"frame_ms":…,"passes":{"sky":…,…}},…}, medians in milliseconds.
  [[nodiscard]] std::string ToJson() const;

 private:
  struct Screen {
    std::vector<double> frames;
    std::map<std::string, std::vector<double>> passes;  // each as long as `frames`
    std::vector<std::string> order;                     // passes in the order first seen
  };
  std::function<std::string()> screen_;
  std::map<std::string, Screen> screens_;
  std::vector<std::string> order_;  // screens in the order first seen
};

}  // namespace skyhop
