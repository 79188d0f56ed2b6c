#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/platform/WindowPlacement.h"

namespace skyhop {

class Pointer;
class Keyboard;

// Draws one frame into the current framebuffer of width × height pixels.
using FrameDraw = std::function<void(int width, int height)>;

// What the frame loop needs from the platform: events, the frame's length, a place to draw and
// pacing. The engine hands the backend what to draw; the backend knows nothing of the systems.
// The headless backend advances exactly 1/60 s per frame and draws nothing.
class Backend {
 public:
  virtual ~Backend() = default;

  [[nodiscard]] virtual bool IsHeadless() const = 0;
  // Reads the platform's events into `input`; false once the user asked to quit.
  virtual bool PumpEvents(Pointer& input, Keyboard& keys) = 0;
  // The drawable's size in pixels; nothing where there is no drawable (the configured size holds).
  [[nodiscard]] virtual std::optional<Screen> DrawableSize() const { return std::nullopt; }
  // True while frames must not run (window hidden or minimised).
  [[nodiscard]] virtual bool IsSuspended() const { return false; }
  // Called the moment the window goes away, between frames if need be: a browser runs no frame
  // while its page is hidden, and what must stop then (the sound) cannot wait for one.
  virtual void OnGoingAway(const std::function<void()>& /*away*/) {}
  // Length of the frame about to run, in seconds (game time and real time).
  virtual double NextFrameDelta(int targetFrameRate) = 0;
  // Runs `work` (GL calls that build and warm the GPU's programs) with the GL context, on a
  // thread of its own where the platform allows, while the caller goes on with what needs no
  // GPU; the next draw waits for it. Headless, where there is no GPU, it never runs.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): a backend that runs the work keeps it
  virtual void PrepareGraphics(std::function<void()> /*work*/) {}
  // Waits for that work to end and gives the context back to the caller: what the work uses must
  // not go while it runs.
  virtual void FinishGraphics() {}
  // Runs `draw` with the GL context current, then shows what it drew.
  virtual void Render(const FrameDraw& /*draw*/) {}
  // Waits, if needed, so frames come at the target rate.
  virtual void EndFrame(int /*targetFrameRate*/) {}
  // Where the window is now (its windowed rectangle and whether full screen); nothing headless.
  [[nodiscard]] virtual std::optional<WindowPlacement> Placement() const { return std::nullopt; }
  // Puts the window where a previous start left it, as far as the displays of now allow.
  virtual void ApplyPlacement(const WindowPlacement& /*saved*/) {}
  // Draws the frame again with `draw` and writes it as PNG; false where nothing is drawn.
  virtual bool SaveScreenshot(const std::filesystem::path& /*file*/, const FrameDraw& /*draw*/) {
    return false;
  }
};

}  // namespace skyhop
