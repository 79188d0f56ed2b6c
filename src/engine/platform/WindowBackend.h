#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/gfx/FrameImage.h"
#include "engine/platform/Backend.h"

namespace skyhop {

struct EngineConfig;

// Which OpenGL flavour the window asks for.
enum class GraphicsApi {
  Desktop33,  // OpenGL 3.3 core (desktops, and Mesa's software renderer)
  Es30,       // OpenGL ES 3.0 (phones; the shaders are written for both)
};

// The windowed backend: an SDL2 window with a GL context, mouse and touch input, pacing,
// suspension while hidden or unfocused, and the frame the engine hands it drawn and shown.
// F11 switches full screen; F12 saves a screenshot in the data folder.
class WindowBackend final : public Backend {
 public:
  // Opens the window; null after one error line when there is no display or no usable GL.
  static std::unique_ptr<WindowBackend> Create(const EngineConfig& config,
                                               GraphicsApi api = GraphicsApi::Desktop33);
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  [[nodiscard]] bool IsHeadless() const override { return false; }
  bool PumpEvents(Pointer& input, Keyboard& keys) override;
  [[nodiscard]] std::optional<Screen> DrawableSize() const override;
  void OnGoingAway(const std::function<void()>& away) override;
  [[nodiscard]] bool IsSuspended() const override;
  double NextFrameDelta(int targetFrameRate) override;
  void PrepareGraphics(std::function<void()> work) override;
  void FinishGraphics() override;
  void Render(const FrameDraw& draw) override;
  void EndFrame(int targetFrameRate) override;
  [[nodiscard]] std::optional<WindowPlacement> Placement() const override;
  void ApplyPlacement(const WindowPlacement& saved) override;
  bool SaveScreenshot(const std::filesystem::path& file, const FrameDraw& draw) override;

  // Draws a frame with `draw` and reads it back (tests, screenshots).
  [[nodiscard]] FrameImage CaptureFrame(const FrameDraw& draw);
  // Drawable size in pixels.
  [[nodiscard]] int DrawableWidth() const;
  [[nodiscard]] int DrawableHeight() const;
  [[nodiscard]] bool HasVsync() const;
  // Into or out of full screen, as F11 does.
  void SwitchFullscreen();

 private:
  struct Impl;
  explicit WindowBackend(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

// The windowed backend as the engine takes it (see WindowBackend::Create).
std::unique_ptr<Backend> CreateWindowBackend(const EngineConfig& config);

}  // namespace skyhop
