#pragma once

#include <cstdint>

namespace skyhop {

// Game time as the frame loop sees it. Game code reads time only from here, never the wall clock.
class FrameClock {
 public:
  static constexpr double kFixedDeltaTime = 0.02;

  // Seconds of game time at the start of this frame.
  [[nodiscard]] double Time() const { return time_; }
  // Seconds since the previous frame; inside a fixed step, the fixed step.
  [[nodiscard]] float DeltaTime() const {
    return static_cast<float>(inFixedStep_ ? kFixedDeltaTime : deltaTime_);
  }
  [[nodiscard]] float FixedDeltaTime() const { return static_cast<float>(kFixedDeltaTime); }
  // Seconds of real time since start; equal to game time headless.
  [[nodiscard]] double RealTime() const { return realTime_; }
  [[nodiscard]] float UnscaledDeltaTime() const { return static_cast<float>(realDeltaTime_); }
  // Frames begun so far: 1 during the first frame.
  [[nodiscard]] std::int64_t FrameCount() const { return frameCount_; }
  // Frames per second the loop aims for; -1 means as fast as the display allows.
  [[nodiscard]] int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  // Frame-loop side.
  void BeginFrame(double deltaTime, double realDeltaTime) {
    ++frameCount_;
    deltaTime_ = deltaTime;
    realDeltaTime_ = realDeltaTime;
    time_ += deltaTime;
    realTime_ += realDeltaTime;
    fixedBudget_ += deltaTime;
  }
  // True while another fixed step is due this frame (consumes it).
  bool TakeFixedStep() {
    if (fixedBudget_ + 1e-9 < kFixedDeltaTime) {
      return false;
    }
    fixedBudget_ -= kFixedDeltaTime;
    return true;
  }
  void SetInFixedStep(bool inside) { inFixedStep_ = inside; }

 private:
  double time_ = 0.0;
  double deltaTime_ = 0.0;
  double realTime_ = 0.0;
  double realDeltaTime_ = 0.0;
  double fixedBudget_ = 0.0;
  std::int64_t frameCount_ = 0;
  int targetFrameRate_ = -1;
  bool inFixedStep_ = false;
};

}  // namespace skyhop
