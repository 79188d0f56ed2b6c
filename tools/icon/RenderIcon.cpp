// Renders the game's icon with the game's own renderer and art: one square frame in a real
// window (run it under Xvfb), written as PNGs in the hicolor sizes.
// Usage: skyhop_render_icon OUTPUT_FOLDER APP_ID
// writes OUTPUT_FOLDER/hicolor/NxN/apps/APP_ID.png for each size.
#include <filesystem>
#include <iostream>
#include <string>

#include "IconArt.h"
#include "IconImage.h"
#include "engine/core/EngineConfig.h"
#include "engine/gfx/PngWriter.h"
#include "engine/platform/WindowBackend.h"
#include "engine/runtime/Engine.h"

namespace {
// Twice the largest icon, so even that one is averaged from four samples a pixel.
constexpr int kRenderSize = 1024;
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
}  // namespace

int main(int argc, char** argv) {
  using namespace skyhop;
  if (argc != 3) {
    std::cerr << "usage: skyhop_render_icon OUTPUT_FOLDER APP_ID\n";
    return 2;
  }
  const std::filesystem::path output(argv[1]);
  const std::string appId(argv[2]);

  EngineConfig config;
  config.headless = false;
  config.mute = true;
  config.windowWidth = kRenderSize;
  config.windowHeight = kRenderSize;
  std::unique_ptr<WindowBackend> window = WindowBackend::Create(config);
  if (window == nullptr) {
    return 1;  // its line says why (run under xvfb-run with a screen of at least 1024 x 1024)
  }
  WindowBackend& backend = *window;
  Engine engine(config, std::move(window));
  icon::BuildIconScene(engine);
  engine.RunFrame();
  const FrameImage render =
      backend.CaptureFrame([&engine](int width, int height) { engine.DrawFrame(width, height); });
  if (render.width != kRenderSize || render.height != kRenderSize) {
    std::cerr << "skyhop_render_icon: the window came out " << render.width << " x "
              << render.height << ", not " << kRenderSize
              << " square; give the X screen at least 1024 x 1024\n";
    return 1;
  }
  for (const int size : kIconSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    if (!PngWriter::Write(icon::MakeIcon(render, size),
                          output / "hicolor" / folder / "apps" / (appId + ".png"))) {
      return 1;
    }
  }
  std::cout << "skyhop_render_icon: icons written under " << (output / "hicolor").string() << "\n";
  return 0;
}
