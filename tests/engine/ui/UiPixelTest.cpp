// Draws canvases with the GL painter under Mesa's software renderer and reads the pixels back.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "OffscreenGl.h"
#include "UiTestScene.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiShaders.h"
#include "engine/ui/UiSystem.h"

namespace skyhop {
namespace {

using namespace testing_ui;

// 270 x 480 pixels: the canvas scale is 0.25, so 4 layout units make a pixel.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

// Fixture for drawing into an offscreen GL context. The context is shared by the tests of a suite,
// while each test gets a fresh engine and canvas. The engine must go before the context does.
class UiPixelTest : public testing::Test {
 protected:
  // On failure `gl` stays null and `why` holds the reason, which SetUp prints when it skips the
  // test.
  static void SetUpTestSuite() { gl = OffscreenGl::Open(kWidth, kHeight, why); }
  static void TearDownTestSuite() { gl.reset(); }
  void SetUp() override {
    // Skipping here keeps the test body from running, so bodies may use `engine` and `canvas`
    // unchecked. TearDown still runs, and resetting an empty pointer does nothing.
    if (gl == nullptr) {
      GTEST_SKIP() << "no GL to draw with: " << why;
    }
    engine = std::make_unique<Engine>(EngineConfig{});
    engine->GetScreen() = {kWidth, kHeight};
    canvas = &MakeCanvas(*engine);
  }
  void TearDown() override { engine.reset(); }  // frees GPU objects while the context lives

  // Clears to black, draws the UI and reads the frame.
  std::vector<Color32> Draw() {
    // On opaque black, any lit pixel must come from the UI.
    gl->Clear({0, 0, 0, 1});
    engine->Ui().Draw(kWidth, kHeight);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return gl->Read();
  }

  // Pixels matching `lit`, inside and outside a pixel rectangle.
  struct Count {
    // For a rectangle covering the whole frame, `inside` is the total and `outside` stays 0.
    int inside = 0;
    int outside = 0;
  };
  // Row 0 of the pixels is the bottom of the frame, matching the upward y of the screen
  // rectangles, so no flip is needed.
  static Count CountPixels(const std::vector<Color32>& pixels, const UiRect& rect,
                           const std::function<bool(Color32)>& lit) {
    Count count;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (!lit(pixels[static_cast<std::size_t>(y * kWidth + x)])) {
          continue;
        }
        // Testing the centre of a pixel avoids ties at edges on whole pixels: a rectangle from 85
        // to 185 takes in centres 85.5 to 184.5, exactly 100 columns.
        const glm::vec2 centre{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
        ++(rect.Contains(centre) ? count.inside : count.outside);
      }
    }
    return count;
  }
  // All three channels must pass, so strong red or blue alone does not count as bright.
  static bool Bright(Color32 c) { return c.r > 128 && c.g > 128 && c.b > 128; }

  Image& AddImage(glm::vec2 size, GameObject* parent = nullptr) {
    return MakePanel(*engine, parent != nullptr ? *parent : *canvas, {0, 0}, size, "Image")
        .Owner()
        .AddComponent<Image>();
  }
  static UiRect RectOf(const Component& component) {
    return component.Owner().GetComponent<RectTransform>()->ScreenRect();
  }

  // HalfFillTest inherits these but is a suite of its own, so the context is closed and opened
  // again between the two.
  static inline std::unique_ptr<OffscreenGl> gl;
  static inline std::string why;
  std::unique_ptr<Engine> engine;
  GameObject* canvas = nullptr;
};

struct HalfFillCase {
  FillMethod method;
  FillOrigin origin;
  // Which quarters of the image the kept half covers.
  bool bottomLeft;
  bool bottomRight;
  bool topLeft;
  bool topRight;
  // Only radial fills with a turning direction need to override this; the last case does.
  bool clockwise = true;
};

// Takes the parameter through the interface class, because UiPixelTest already brings in
// testing::Test and a second copy of that base would be ambiguous.
class HalfFillTest : public UiPixelTest, public testing::WithParamInterface<HalfFillCase> {};

TEST_P(HalfFillTest, AnImageAtHalfFillCoversHalfItsRectangle) {
  const HalfFillCase& c = GetParam();
  Image& image = AddImage({400, 400});  // 100 x 100 pixels
  image.SetFillMethod(c.method);
  image.SetFillOrigin(c.origin);
  image.SetFillClockwise(c.clockwise);
  image.SetFillAmount(0.5F);
  const UiRect rect = RectOf(image);
  const std::vector<Color32> pixels = Draw();

  const Count count = CountPixels(pixels, rect, Bright);
  EXPECT_EQ(count.outside, 0);
  // Half of 100 x 100 pixels. The tolerance of 150 allows for about one and a half pixels along a
  // 100-pixel dividing line.
  EXPECT_NEAR(count.inside, 5000, 150);
  const glm::vec2 centre = rect.Center();
  // Reads one pixel in the middle of a quarter. At 25 pixels from the centre it is equally far
  // from the dividing lines and the image's edges, so softened edges cannot change the answer.
  const auto litAt = [&](float dx, float dy) {
    const int x = static_cast<int>(centre.x + dx);
    const int y = static_cast<int>(centre.y + dy);
    return Bright(pixels[static_cast<std::size_t>(y * kWidth + x)]);
  };
  EXPECT_EQ(litAt(-25, -25), c.bottomLeft);
  EXPECT_EQ(litAt(25, -25), c.bottomRight);
  EXPECT_EQ(litAt(-25, 25), c.topLeft);
  EXPECT_EQ(litAt(25, 25), c.topRight);
}

// A radial fill starts at its origin's side. Clockwise from the left it passes twelve o'clock,
// lighting the top half; anticlockwise from the top it lights the left half.
INSTANTIATE_TEST_SUITE_P(
    Methods, HalfFillTest,
    testing::Values(
        HalfFillCase{FillMethod::Horizontal, FillOrigin::Left, true, false, true, false},
        HalfFillCase{FillMethod::Horizontal, FillOrigin::Right, false, true, false, true},
        HalfFillCase{FillMethod::Vertical, FillOrigin::Bottom, true, true, false, false},
        HalfFillCase{FillMethod::Vertical, FillOrigin::Top, false, false, true, true},
        // From twelve o'clock clockwise, half a turn sweeps the right half.
        HalfFillCase{FillMethod::Radial, FillOrigin::Top, false, true, false, true},
        HalfFillCase{FillMethod::Radial, FillOrigin::Left, false, false, true, true},
        HalfFillCase{FillMethod::Radial, FillOrigin::Top, true, false, true, false, false}));

TEST_F(UiPixelTest, ALabelDrawsGlyphPixelsInsideItsRectangleInItsColour) {
  RectTransform& rect = MakePanel(*engine, *canvas, {0, 0}, {800, 300}, "Title");
  auto& label = rect.Owner().AddComponent<Label>();
  label.SetText("HOP");
  label.SetFont(UiFont::Bold);
  label.SetFontSize(200);  // 50 pixels
  label.SetColor({1, 0, 0, 1});
  label.SetAlignment(TextAlign::Center, TextVerticalAlign::Middle);
  const std::vector<Color32> pixels = Draw();

  // Two thresholds on purpose: `red` takes only strongly covered pixels, while `anything` also
  // catches the faintest glyph edge that might spill out of the rectangle.
  const Count red =
      CountPixels(pixels, rect.ScreenRect(), [](Color32 c) { return c.r > 200 && c.g < 30; });
  const Count anything =
      CountPixels(pixels, rect.ScreenRect(), [](Color32 c) { return c.r > 0 || c.g > 0; });
  EXPECT_GT(red.inside, 400) << "three bold capitals 50 pixels high";
  EXPECT_EQ(anything.outside, 0);
  const Count green = CountPixels(pixels, rect.ScreenRect(), [](Color32 c) { return c.g > 30; });
  EXPECT_EQ(green.inside, 0) << "nothing but the label's colour over black";
}

TEST_F(UiPixelTest, ALabelsOutlineDrawsAroundItsGlyphs) {
  RectTransform& rect = MakePanel(*engine, *canvas, {0, 0}, {800, 300}, "Title");
  auto& label = rect.Owner().AddComponent<Label>();
  label.SetText("HOP");
  label.SetFontSize(200);
  label.SetColor({1, 0, 0, 1});
  label.SetAlignment(TextAlign::Center, TextVerticalAlign::Middle);
  const auto red = [](Color32 c) { return c.r > 200 && c.g < 30; };
  const auto white = [](Color32 c) { return c.g > 200; };
  // Measured before the outline is set, as the yardstick for how much of the fill must survive it.
  const int plain = CountPixels(Draw(), rect.ScreenRect(), red).inside;
  label.SetOutline({1, 1, 1, 1}, 12.0F);  // 3 pixels
  const std::vector<Color32> outlined = Draw();
  EXPECT_GT(CountPixels(outlined, rect.ScreenRect(), white).inside, 200);
  // Only half is asked for, which leaves room for edge pixels that blend with the outline and drop
  // below the red threshold.
  EXPECT_GT(CountPixels(outlined, rect.ScreenRect(), red).inside, plain / 2) << "fill on top";
}

TEST_F(UiPixelTest, APanelDrawnAfterALabelCoversIt) {
  auto& label = MakePanel(*engine, *canvas, {0, 0}, {800, 300}).Owner().AddComponent<Label>();
  label.SetText("HOP");
  label.SetFontSize(200);
  label.SetColor({1, 0, 0, 1});
  label.SetAlignment(TextAlign::Center, TextVerticalAlign::Middle);
  // Added to the canvas after the label, so it is drawn later. It covers 250 x 100 pixels around
  // the same centre as the label's 200 x 75, and being pure blue it adds no red to the count.
  AddImage({1000, 400}).SetColor({0, 0, 1, 1});
  const UiRect everything{{0, 0}, {kWidth, kHeight}};
  EXPECT_EQ(CountPixels(Draw(), everything, [](Color32 c) { return c.r > 0; }).inside, 0);
}

TEST_F(UiPixelTest, AGroupAtAlphaZeroHidesItsChildren) {
  GameObject& group = MakeFullPanel(*engine, *canvas, "Group").Owner();
  auto& alpha = group.AddComponent<CanvasGroup>();
  AddImage({400, 400}, &group);
  // Placed 100 pixels above the centre, so its text stays clear of the middle pixel sampled below.
  auto& label = MakePanel(*engine, group, {0, 400}, {800, 300}).Owner().AddComponent<Label>();
  label.SetText("Level: 3");
  const UiRect everything{{0, 0}, {kWidth, kHeight}};

  alpha.SetAlpha(0.0F);
  EXPECT_EQ(CountPixels(Draw(), everything, [](Color32 c) { return c.r > 0; }).inside, 0);

  alpha.SetAlpha(0.5F);
  const std::vector<Color32> half = Draw();
  // Pixel (135, 240), the middle of the image. Half of 255 is 127.5, hence 128 with a small
  // allowance for rounding.
  const Color32 centre = half[static_cast<std::size_t>(kHeight / 2 * kWidth + kWidth / 2)];
  EXPECT_NEAR(centre.r, 128, 2) << "white at half alpha over black";
}

TEST_F(UiPixelTest, ASpriteShowsItsTopRowAtTheTop) {
  // Red, green over blue, white.
  const std::vector<std::uint8_t> rgba = {255, 0, 0,   255, 0,   255, 0,   255,
                                          0,   0, 255, 255, 255, 255, 255, 255};
  Image& image = AddImage({400, 400});
  image.SetSprite(Sprite::FromRgba(2, 2, rgba, "quadrants"));
  const UiRect rect = RectOf(image);
  const std::vector<Color32> pixels = Draw();
  // Takes fractions of the rectangle, with 0 at the left and bottom. The samples at 0.1 and 0.9
  // lie beyond the texel centres at 0.25 and 0.75, away from the middle where neighbouring colours
  // could blend, so exact colours can be compared.
  const auto at = [&](float fx, float fy) {
    const int x = static_cast<int>(rect.min.x + rect.Width() * fx);
    const int y = static_cast<int>(rect.min.y + rect.Height() * fy);
    return pixels[static_cast<std::size_t>(y * kWidth + x)];
  };
  EXPECT_EQ(at(0.1F, 0.9F), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(at(0.9F, 0.9F), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(at(0.1F, 0.1F), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(at(0.9F, 0.1F), (Color32{255, 255, 255, 255}));
}

TEST_F(UiPixelTest, ACircleLeavesTheCornersOfItsRectangleEmpty) {
  Image& image = AddImage({400, 400});
  image.SetKind(ImageKind::Circle);
  const UiRect rect = RectOf(image);
  const Count count = CountPixels(Draw(), rect, Bright);
  EXPECT_NEAR(count.inside, 7854, 200) << "pi * 50 * 50";
  EXPECT_EQ(count.outside, 0);
}

TEST_F(UiPixelTest, DrawingLeavesTheSceneDepthTestAsItFoundIt) {
  AddImage({400, 400});
  glEnable(GL_DEPTH_TEST);
  (void)Draw();
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  // The context outlives this test, so the state is put back for the ones that follow.
  glDisable(GL_DEPTH_TEST);
}

TEST(UiShaderEsTest, EveryProgramBuildsAsGlslEs300) {
  std::string why;
  auto gl = OffscreenGl::Open(16, 16, why, OffscreenGl::Api::Es30);
  if (gl == nullptr) {
    GTEST_SKIP() << "no GLES 3.0 context: " << why;
  }
  // The programs compile in the current context, so the local `gl` has to stay open through the
  // loop. Each fragment shader is paired with the same vertex shader.
  for (const UiShaderKind kind : {UiShaderKind::Shapes, UiShaderKind::Textured}) {
    EXPECT_NE(ShaderProgram::Create("UI", UiShaders::Vertex(), UiShaders::Fragment(kind)), nullptr)
        << "kind " << static_cast<int>(kind) << " (the compiler's message is logged above)";
  }
}

// The focus ring shows the player which button Enter presses: a white band around it, clear of
// the button itself.
TEST_F(UiPixelTest, TheMainButtonWearsAWhiteRingJustOutsideIt) {
  Image& face = AddImage({400, 200});  // 100 x 50 pixels
  // Red is about 26 of 255 and green about 51, so the face never counts as bright and only the
  // ring can.
  face.SetColor({0.1F, 0.2F, 0.6F, 1.0F});
  Button& button = face.Owner().AddComponent<Button>();
  const UiRect rect = RectOf(face);
  EXPECT_EQ(CountPixels(Draw(), rect, Bright).outside, 0) << "no ring before it is named";

  engine->Ui().SetScreenButtons(&button, nullptr);
  const std::vector<Color32> pixels = Draw();
  // The ring's outer size of 118 x 68 is the button plus 9 pixels a side, 4 of gap and 5 of band.
  // Taking off the four 5 x 5 corners counted twice leaves 1860 - 100 = 1760 pixels.
  const Count ring = CountPixels(pixels, rect, Bright);
  EXPECT_EQ(ring.inside, 0);
  // Four bands about 5 pixels wide around a 100 x 50 rectangle grown by the gap.
  EXPECT_NEAR(ring.outside, 2 * 5 * (118 + 68) - 4 * 25, 200);
  // Twelve pixels is a little more than those nine, so a bright pixel further away fails the test.
  const UiRect reach{rect.min - glm::vec2(12.0F), rect.max + glm::vec2(12.0F)};
  EXPECT_EQ(CountPixels(pixels, reach, Bright).outside, 0) << "the ring hugs the button";
}

}  // namespace
}  // namespace skyhop
