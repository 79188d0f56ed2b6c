#include "support/WindowedTestEngine.h"

#include <cmath>
#include <cstdlib>

#include "engine/runtime/Engine.h"
#include "support/LeakChecking.h"

namespace skyhop::testing_support {

WindowedTestEngine::WindowedTestEngine(int width, int height, GraphicsApi api, bool workerThreads) {
  if (!display_.Ok()) {
    return;
  }
  PinSoftwareGlDriver();
  EngineConfig config;
  config.headless = false;
  config.mute = true;
  config.windowWidth = width;
  config.windowHeight = height;
  config.workerThreads = workerThreads;
  std::unique_ptr<WindowBackend> window = WindowBackend::Create(config, api);
  if (window == nullptr) {
    return;
  }
  window_ = window.get();
  engine_ = std::make_unique<Engine>(config, std::move(window));
}

WindowedTestEngine::~WindowedTestEngine() = default;

std::string WindowedTestEngine::Error() const {
  if (!display_.Ok()) {
    return display_.Error();
  }
  return engine_ == nullptr ? "no window on display " + display_.Name() + " (see the line above)"
                            : "";
}

FrameImage WindowedTestEngine::RenderFrame() {
  engine_->RunFrame();
  return window_->CaptureFrame(
      [this](int width, int height) { engine_->DrawFrame(width, height); });
}

bool Near(const Color32& actual, const Color32& expected, int tolerance) {
  return std::abs(actual.r - expected.r) <= tolerance &&
         std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

double Luminance(const Color32& pixel) {
  return 0.2126 * pixel.r + 0.7152 * pixel.g + 0.0722 * pixel.b;
}

Color32 ToBytes(const Color& color) {
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0F), 1.0F) * 255.0F));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace skyhop::testing_support
