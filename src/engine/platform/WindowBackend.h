#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/gfx/FrameImage.h"
#include "engine/platform/Backend.h"

namespace skyhop {

struct EngineConfig;
class SceneRenderer;

// Which OpenGL flavour the window asks for.
enum class GraphicsApi {
  Desktop33,  // OpenGL 3.3 core (desktops, and Mesa's software renderer)
  Es30,       // OpenGL ES 3.0 (phones; the shaders are written for both)
};

// The windowed backend: an SDL2 window with a GL context, mouse and touch input, pacing,
// suspension while hidden or unfocused, and the 3D scene, video and UI drawn each frame.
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
  bool PumpEvents(Engine& engine) override;
  [[nodiscard]] bool IsSuspended() const override;
  double NextFrameDelta(int targetFrameRate) override;
  void Render(Engine& engine) override;
  void EndFrame(int targetFrameRate) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;

  // Draws the current state of `engine` again and reads it back (tests, screenshots).
  [[nodiscard]] FrameImage CaptureFrame(Engine& engine);
  // Drawable size in pixels.
  [[nodiscard]] int DrawableWidth() const;
  [[nodiscard]] int DrawableHeight() const;
  [[nodiscard]] bool HasVsync() const;
  // The scene renderer (its batcher tells what the last frame held).
  [[nodiscard]] const SceneRenderer& Renderer() const;

 private:
  struct Impl;
  explicit WindowBackend(std::unique_ptr<Impl> impl);
  void DrawFrame(Engine& engine);
  void HandleKey(int key);

  std::unique_ptr<Impl> impl_;
};

// The windowed backend as the engine takes it (see WindowBackend::Create).
std::unique_ptr<Backend> CreateWindowBackend(const EngineConfig& config);

}  // namespace skyhop
