// UI cost per frame for a full screen: layout and batch building (headless), and drawing with
// Mesa's software renderer when a display can be had.
#include <array>
#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "../tests/engine/ui/OffscreenGl.h"
#include "engine/core/Keyboard.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace skyhop {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

RectTransform& Panel(Engine& engine, GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size) {
  auto& rect = engine.CreateObject("Panel", &parent).AddComponent<RectTransform>();
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

// A result screen: 20 panels (backgrounds, bars, badges, a ring), 10 labels and 6 buttons
// with icons. Returns the label and the bar that change every frame, as coin counters do.
struct Screen {
  Label* counter = nullptr;
  Image* bar = nullptr;
  RectTransform* sliding = nullptr;
};

Screen BuildScreen(Engine& engine) {
  Screen screen;
  GameObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasGroup>().SetAlpha(0.95F);

  // Panels: a dimmed backdrop, two bands, a card, and 16 smaller pieces.
  auto& backdrop = Panel(engine, canvas, {0.5F, 0.5F}, {0, 0}, {1080, 1920});
  backdrop.Owner().AddComponent<Image>().SetColor({0, 0, 0, 0.4F});
  auto& top = Panel(engine, canvas, {0.5F, 1.0F}, {0, -120}, {1080, 240});
  top.Owner().AddComponent<Image>().SetGradient({0.2F, 0.5F, 1, 1}, {0.1F, 0.2F, 0.6F, 1});
  screen.sliding = &top;
  auto& bottom = Panel(engine, canvas, {0.5F, 0.0F}, {0, 150}, {1080, 300});
  bottom.Owner().AddComponent<Image>().SetColor({0.1F, 0.1F, 0.2F, 0.8F});
  auto& card = Panel(engine, canvas, {0.5F, 0.5F}, {0, 150}, {900, 900});
  Image& cardImage = card.Owner().AddComponent<Image>();
  cardImage.SetKind(ImageKind::RoundedRect);
  cardImage.SetCornerRadius(60);
  for (int i = 0; i < 16; ++i) {
    const float x = -330.0F + 220.0F * static_cast<float>(i % 4);
    const float y = 300.0F - 160.0F * static_cast<float>(i / 4);
    Image& piece =
        Panel(engine, card.Owner(), {0.5F, 0.5F}, {x, y}, {180, 120}).Owner().AddComponent<Image>();
    piece.SetKind(i % 3 == 0 ? ImageKind::Circle : ImageKind::RoundedRect);
    piece.SetCornerRadius(24);
    piece.SetColor({0.9F, 0.6F, 0.2F, 1});
    if (i == 5) {
      piece.SetFillAmount(0.5F);
      screen.bar = &piece;
    }
    if (i == 10) {
      piece.SetFillMethod(FillMethod::Radial);
      piece.SetFillAmount(0.7F);
    }
  }

  // Labels: a title with an outline, a counter, and eight captions with shadows.
  const std::array<std::string, 10> texts = {
      "LEVEL COMPLETED", "0", "Coins", "Total", "Level: 12", "Best", "x2", "Claim", "Next", "Home"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto& rect =
        Panel(engine, i < 2 ? top.Owner() : card.Owner(), {0.5F, 0.5F},
              {0, i < 2 ? -40.0F * static_cast<float>(i) : 350.0F - 70.0F * static_cast<float>(i)},
              {800, 100});
    Label& label = rect.Owner().AddComponent<Label>();
    label.SetText(texts[i]);
    label.SetFontSize(i == 0 ? 90.0F : 56.0F);
    label.SetFont(i == 0 ? UiFont::Bold : UiFont::Regular);
    label.SetAlignment(TextAlign::Center, TextVerticalAlign::Middle);
    if (i == 0) {
      label.SetOutline({0, 0, 0, 1}, 6);
    } else if (i > 1) {
      label.SetShadow({0, 0, 0, 0.5F}, {3, -3});
    }
    if (i == 1) {
      screen.counter = &label;
    }
  }

  // Buttons with an icon each, along the bottom band.
  for (int i = 0; i < 6; ++i) {
    auto& rect = Panel(engine, bottom.Owner(), {0.5F, 0.5F},
                       {-450.0F + 180.0F * static_cast<float>(i), 0}, {160, 160});
    Image& face = rect.Owner().AddComponent<Image>();
    face.SetKind(ImageKind::Circle);
    face.SetColor({0.3F, 0.8F, 0.4F, 1});
    Button& button = rect.Owner().AddComponent<Button>();
    button.SetInteractable(i != 5);
    auto& icon = Panel(engine, rect.Owner(), {0.5F, 0.5F}, {0, 0}, {90, 90});
    icon.Owner().AddComponent<Image>().SetIcon(0xF04B + static_cast<char32_t>(i));
  }
  return screen;
}

// What changes between frames on a counting result screen.
void Animate(Screen& screen, int frame) {
  screen.counter->SetText(std::to_string(frame % 1000));
  screen.bar->SetFillAmount(static_cast<float>(frame % 100) / 100.0F);
  screen.sliding->SetAnchoredPosition({0, -120.0F + static_cast<float>(frame % 50)});
}

// Pixels the quads cover, overlaps counted as often as drawn: the blending work per frame.
double CoveredPixels(const UiDrawList& list) {
  double pixels = 0.0;
  for (std::size_t v = 0; v + 3 < list.vertices.size(); v += 4) {
    const glm::vec2 a = list.vertices[v].position;
    const glm::vec2 b = list.vertices[v + 1].position;
    const glm::vec2 d = list.vertices[v + 3].position;
    pixels += std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x));
  }
  return pixels;
}

void BM_UiLayoutAndBatch(benchmark::State& state) {
  Engine engine{EngineConfig{}};
  Screen screen = BuildScreen(engine);
  engine.Ui().BuildDrawList(kWidth, kHeight);  // glyphs rasterised once, outside the loop
  int frame = 0;
  std::size_t quads = 0;
  for (auto _ : state) {
    Animate(screen, ++frame);
    quads = engine.Ui().BuildDrawList(kWidth, kHeight).QuadCount();
    benchmark::DoNotOptimize(quads);
  }
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["pixels"] = CoveredPixels(engine.Ui().BuildDrawList(kWidth, kHeight));
}
BENCHMARK(BM_UiLayoutAndBatch)->Unit(benchmark::kMicrosecond);

// One pointer press hit-tested against the whole screen (the UI's cost in a tap's frame).
void BM_UiTapDispatch(benchmark::State& state) {
  Engine engine{EngineConfig{}};
  engine.GetScreen() = {kWidth, kHeight};
  BuildScreen(engine);
  const glm::vec2 onFirstButton{kWidth / 2.0F - 225.0F * 0.5F, 75.0F};
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine.Ui().ButtonAt(onFirstButton));
  }
}
BENCHMARK(BM_UiTapDispatch)->Unit(benchmark::kMicrosecond);

// The UI's cost in the frame of an Enter press: lay out, check that a tap could reach the named
// button, press it. And the frame after, when only the focus ring is looked for.
void BM_UiKeyDispatch(benchmark::State& state) {
  Engine engine{EngineConfig{}};
  engine.GetScreen() = {kWidth, kHeight};
  BuildScreen(engine);
  const glm::vec2 onFirstButton{kWidth / 2.0F - 225.0F * 0.5F, 75.0F};
  engine.Ui().SetScreenButtons(engine.Ui().ButtonAt(onFirstButton), nullptr);
  Keyboard keys;
  const bool pressing = state.range(0) == 1;
  for (auto _ : state) {
    if (pressing) {
      keys.QueuePress(Keyboard::Key::Confirm);
    }
    keys.BeginFrame();
    engine.Ui().DispatchKeys(keys);
    benchmark::DoNotOptimize(engine.Ui().FocusedButton());
  }
  state.SetLabel(pressing ? "Enter pressed" : "no key");
}
BENCHMARK(BM_UiKeyDispatch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Clear only, then clear and the UI: the difference is what the UI adds to a frame.
void DrawFrames(benchmark::State& state, bool withUi) {
  std::string why;
  // No hang limit: a benchmark may draw for as long as it measures.
  auto gl = testing_ui::OffscreenGl::Open(kWidth, kHeight, why,
                                          testing_ui::OffscreenGl::Api::Core33, std::nullopt);
  if (gl == nullptr) {
    state.SkipWithError(("no GL to draw with: " + why).c_str());
    return;
  }
  {
    Engine engine{EngineConfig{}};
    engine.GetScreen() = {kWidth, kHeight};
    Screen screen = BuildScreen(engine);
    engine.Ui().Draw(kWidth, kHeight);
    int frame = 0;
    for (auto _ : state) {
      Animate(screen, ++frame);
      gl->Clear({0.2F, 0.3F, 0.5F, 1});
      if (withUi) {
        engine.Ui().Draw(kWidth, kHeight);
      }
      glFinish();
    }
    state.counters["draws"] =
        withUi ? static_cast<double>(engine.Ui().BuildDrawList(kWidth, kHeight).commands.size())
               : 0.0;
  }
}

void BM_GlClearOnly(benchmark::State& state) {
  DrawFrames(state, false);
}
BENCHMARK(BM_GlClearOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GlClearAndUi(benchmark::State& state) {
  DrawFrames(state, true);
}
BENCHMARK(BM_GlClearAndUi)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace skyhop
