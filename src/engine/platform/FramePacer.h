#pragma once

#include <functional>

namespace skyhop {

// Measures each frame's real length and, where the display does not pace frames (no vsync),
// waits so frames come at the target rate. Time never jumps: a frame after a pause or a hitch
// counts at most kMaxDelta.
class FramePacer {
 public:
  static constexpr double kMaxDelta = 0.1;
  static constexpr int kDefaultRate = 60;  // the pace when the game asks for "as fast as shown"

  using Clock = std::function<double()>;        // monotonic seconds
  using Sleeper = std::function<void(double)>;  // waits about this many seconds

  // The steady clock and a real sleep unless told otherwise (tests pass fakes).
  explicit FramePacer(Clock clock = nullptr, Sleeper sleeper = nullptr);

  // Seconds since the previous frame began (one frame at the target rate for the first frame
  // and after Reset), clamped to 0..kMaxDelta.
  double NextDelta(int targetFrameRate);
  // At the end of a frame: waits out the rest of the frame's time at the target rate. With
  // vsync the display already paces; only a lower target than its rate still waits.
  void EndFrame(int targetFrameRate, bool vsync);
  // Forgets the last frame's time (after a suspension), so the next delta is one frame.
  void Reset() { hasFrame_ = false; }

  // Seconds of one frame at the target rate (the default rate for 0 or less).
  static double FrameSeconds(int targetFrameRate);

 private:
  Clock clock_;
  Sleeper sleeper_;
  double frameStart_ = 0.0;
  bool hasFrame_ = false;
};

}  // namespace skyhop
