#pragma once

#include <filesystem>

namespace skyhop {

class Engine;
class Pointer;

// What the frame loop needs from the platform: events, the frame's length, drawing and pacing.
// The headless backend advances exactly 1/60 s per frame and draws nothing.
class Backend {
 public:
  virtual ~Backend() = default;

  [[nodiscard]] virtual bool IsHeadless() const = 0;
  // Reads the platform's events into the pointer; false once the user asked to quit.
  virtual bool PumpEvents(Engine& engine) = 0;
  // True while frames must not run (window hidden or minimised).
  [[nodiscard]] virtual bool IsSuspended() const { return false; }
  // Length of the frame about to run, in seconds (game time and real time).
  virtual double NextFrameDelta(int targetFrameRate) = 0;
  virtual void Render(Engine& /*engine*/) {}
  // Waits, if needed, so frames come at the target rate.
  virtual void EndFrame(int /*targetFrameRate*/) {}
  // Writes the last drawn frame as PNG; false where nothing is drawn.
  virtual bool SaveScreenshot(const std::filesystem::path& /*file*/) { return false; }
};

}  // namespace skyhop
