#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/WorkerThreads.h"
#include "engine/gfx/FrameImage.h"
#include "engine/platform/WindowBackend.h"
#include "support/XvfbDisplay.h"

namespace skyhop {
class Engine;

// Failure messages show pixels as numbers.
inline std::ostream& operator<<(std::ostream& out, const Color32& pixel) {
  return out << "rgba(" << int{pixel.r} << ", " << int{pixel.g} << ", " << int{pixel.b} << ", "
             << int{pixel.a} << ")";
}
}  // namespace skyhop

namespace skyhop::testing_support {

// An engine with a real window on a (private) X display, for tests that render and read the
// pixels back. Ok() is false, with Error() saying why, when no window could be opened.
class WindowedTestEngine {
 public:
  explicit WindowedTestEngine(int width = 180, int height = 320,
                              GraphicsApi api = GraphicsApi::Desktop33,
                              bool workerThreads = kWorkerThreadsBuilt);
  ~WindowedTestEngine();

  [[nodiscard]] bool Ok() const { return engine_ != nullptr; }
  [[nodiscard]] std::string Error() const;
  [[nodiscard]] Engine& GetEngine() { return *engine_; }
  [[nodiscard]] WindowBackend& Window() { return *window_; }

  // Runs one frame and returns what it drew.
  FrameImage RenderFrame();

 private:
  XvfbDisplay display_;  // first in, last out: the window needs the server
  std::unique_ptr<Engine> engine_;
  WindowBackend* window_ = nullptr;  // owned by engine_
};

// Whether two pixels differ by at most `tolerance` in each of r, g and b.
[[nodiscard]] bool Near(const Color32& actual, const Color32& expected, int tolerance);
// 0..255 brightness as the eye weighs the channels.
[[nodiscard]] double Luminance(const Color32& pixel);
// Bytes of a 0..1 colour, as the renderer rounds them.
[[nodiscard]] Color32 ToBytes(const Color& color);

}  // namespace skyhop::testing_support
