#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string_view>

namespace skyhop {

// The parts a frame's time goes to, in the order a frame runs them. Sound is the synthesis's
// slice and any clip made at once for a read, counted in the phase it ran in as well.
enum class FramePhase : std::size_t {
  Events,       // the backend's events and the frame's delta
  FixedUpdate,  // the fixed steps' component updates
  Physics,      // the fixed steps' physics
  Input,        // the pointer and keys handed to the UI
  Update,       // starts, updates, routines, late updates
  Sound,        // the synthesis slice and clips made for a read (inside another phase)
  SceneChange,  // a pending scene built
  Draw3d,       // the 3D scene's draw calls
  Video,        // a playing clip's frame
  DrawUi,       // the UI's draw calls
  Present,      // what the backend's render does around the draws (the swap)
  StoreCommit,  // the frame's store writes
  Release,      // destroyed objects freed
  Count
};

// This frame's time per phase, in milliseconds: a fixed array, cleared by the frame loop, so
// timing a frame allocates nothing.
class FramePhases {
 public:
  static constexpr std::size_t kCount = static_cast<std::size_t>(FramePhase::Count);

  void Clear() { milliseconds_.fill(0.0); }
  // Off, the timers read no clock: a headless frame takes microseconds, and two dozen clock
  // reads were a twentieth of it.
  void SetTiming(bool on) { timing_ = on; }
  [[nodiscard]] bool Timing() const { return timing_; }
  void Add(FramePhase phase, double milliseconds) {
    milliseconds_[static_cast<std::size_t>(phase)] += milliseconds;
  }
  [[nodiscard]] double Milliseconds(FramePhase phase) const {
    return milliseconds_[static_cast<std::size_t>(phase)];
  }
  [[nodiscard]] const std::array<double, kCount>& All() const { return milliseconds_; }

  // The label written for `phase`.
  static constexpr std::string_view Name(FramePhase phase) {
    constexpr std::array<std::string_view, kCount> kNames{
        "events",  "fixed update", "physics", "input",   "update",       "sound",  "scene change",
        "3d draw", "video",        "ui draw", "present", "store commit", "release"};
    return kNames[static_cast<std::size_t>(phase)];
  }

  // Adds the time from its construction to its end to `phase`.
  class Timer {
   public:
    Timer(FramePhases& phases, FramePhase phase)
        : phases_(phases), phase_(phase), timing_(phases.Timing()) {
      if (timing_) {
        started_ = std::chrono::steady_clock::now();
      }
    }
    ~Timer() {
      if (!timing_) {
        return;
      }
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - started_;
      phases_.Add(phase_, took.count());
    }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

   private:
    FramePhases& phases_;
    FramePhase phase_;
    bool timing_;
    std::chrono::steady_clock::time_point started_;
  };

 private:
  std::array<double, kCount> milliseconds_{};
  bool timing_ = true;
};

}  // namespace skyhop
