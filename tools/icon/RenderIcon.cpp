// Renders the game's icon with the game's own renderer and art: one square frame in a real
// window (run it under Xvfb), written as PNGs.
// Usage: skyhop_render_icon OUTPUT_FOLDER APP_ID
//          writes OUTPUT_FOLDER/hicolor/NxN/apps/APP_ID.png in the desktop's sizes;
//        skyhop_render_icon --web OUTPUT_FOLDER
//          writes the sizes phones ask a web page for (see kWebIcons).
#include <cmath>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <string>
#include <string_view>

#include "IconArt.h"
#include "IconImage.h"
#include "engine/core/EngineConfig.h"
#include "engine/gfx/PngWriter.h"
#include "engine/platform/WindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

namespace {
using namespace skyhop;

// Twice the largest icon, so even that one is averaged from four samples a pixel.
constexpr int kRenderSize = 1024;
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// A launcher may cut a maskable icon to any shape that holds the middle circle of 80 % of its
// size, so that icon is the same scene seen wider: the usual picture shrinks into that circle
// and the sky and the platform run on out to the edges.
constexpr double kMaskableSafeZone = 0.8;

enum class View { Usual, Wide };
struct WebIcon {
  std::string_view file;
  int size;
  View view;
  icon::IconShape shape;
};
// Android's launcher and install prompt (192, 512), its masked icon, and the home-screen icon
// iOS asks for (180, opaque: iOS rounds it itself and shows transparency as black).
constexpr WebIcon kWebIcons[] = {
    {"icon-192.png", 192, View::Usual, icon::IconShape::RoundedSquare},
    {"icon-512.png", 512, View::Usual, icon::IconShape::RoundedSquare},
    {"icon-maskable-512.png", 512, View::Wide, icon::IconShape::FullSquare},
    {"apple-touch-icon.png", 180, View::Usual, icon::IconShape::FullSquare},
};

float WideFieldOfView(float usualDegrees) {
  const double half =
      std::atan(std::tan(usualDegrees * 0.5 * std::numbers::pi / 180.0) / kMaskableSafeZone);
  return static_cast<float>(2.0 * half * 180.0 / std::numbers::pi);
}

bool WriteDesktopIcons(const FrameImage& render, const std::filesystem::path& output,
                       const std::string& appId) {
  for (const int size : kIconSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    if (!PngWriter::Write(icon::MakeIcon(render, size),
                          output / "hicolor" / folder / "apps" / (appId + ".png"))) {
      return false;
    }
  }
  std::cout << "skyhop_render_icon: icons written under " << (output / "hicolor").string() << "\n";
  return true;
}

bool WriteWebIcons(const FrameImage& usual, const FrameImage& wide,
                   const std::filesystem::path& output) {
  for (const WebIcon& web : kWebIcons) {
    const FrameImage& render = web.view == View::Wide ? wide : usual;
    if (!PngWriter::Write(icon::MakeIcon(render, web.size, web.shape), output / web.file)) {
      return false;
    }
  }
  std::cout << "skyhop_render_icon: web icons written into " << output.string() << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool web = argc == 3 && std::string_view(argv[1]) == "--web";
  if (argc != 3) {
    std::cerr << "usage: skyhop_render_icon OUTPUT_FOLDER APP_ID\n"
                 "       skyhop_render_icon --web OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path output(web ? argv[2] : argv[1]);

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
  Camera& camera = icon::BuildIconScene(engine);
  const auto capture = [&engine, &backend]() {
    engine.RunFrame();
    return backend.CaptureFrame(
        [&engine](int width, int height) { engine.DrawFrame(width, height); });
  };
  const FrameImage render = capture();
  if (render.width != kRenderSize || render.height != kRenderSize) {
    std::cerr << "skyhop_render_icon: the window came out " << render.width << " x "
              << render.height << ", not " << kRenderSize
              << " square; give the X screen at least 1024 x 1024\n";
    return 1;
  }
  if (!web) {
    return WriteDesktopIcons(render, output, argv[2]) ? 0 : 1;
  }
  camera.fieldOfView = WideFieldOfView(camera.fieldOfView);
  const FrameImage wide = capture();
  return WriteWebIcons(render, wide, output) ? 0 : 1;
}
