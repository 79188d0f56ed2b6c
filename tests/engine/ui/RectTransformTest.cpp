#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace skyhop {
namespace {

using namespace testing_ui;

struct CanvasScaleCase {
  glm::vec2 screen;
  float scale;
};

class CanvasScaleTest : public testing::TestWithParam<CanvasScaleCase> {};

TEST_P(CanvasScaleTest, ScalesHalfwayBetweenMatchingWidthAndHeight) {
  EXPECT_NEAR(Canvas::ScaleFor(GetParam().screen), GetParam().scale, 1e-5F);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         testing::Values(CanvasScaleCase{{1080, 1920}, 1.0F},
                                         CanvasScaleCase{{540, 960}, 0.5F},
                                         CanvasScaleCase{{1080, 1080}, 0.75F},
                                         CanvasScaleCase{{2160, 1920}, 1.4142136F}));

// Expected pixel rectangles of two panels, worked out by hand for one screen size.
struct PlacementCase {
  int width;
  int height;
  UiRect topPanel;
  UiRect insetChild;
};

class PanelPlacementTest : public testing::TestWithParam<PlacementCase> {
 protected:
  Engine engine{EngineConfig{}};
};

void ExpectRectNear(const UiRect& actual, const UiRect& expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3F);
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3F);
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3F);
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3F);
}

TEST_P(PanelPlacementTest, AnchorsPivotPositionAndScalePlaceThePanel) {
  const PlacementCase& c = GetParam();
  engine.GetScreen() = {c.width, c.height};
  GameObject& canvas = MakeCanvas(engine);

  // Pinned to the top centre by its top edge, shifted right and down, scaled; a depth scale
  // of 0 (as scale tweens write) must not flatten it.
  RectTransform& top = MakePanel(engine, canvas, {100, -10}, {400, 200});
  top.SetAnchors({0.5F, 1.0F}, {0.5F, 1.0F});
  top.SetPivot({0.5F, 1.0F});
  top.SetLocalScale({1.5F, 0.5F, 0.0F});

  // Stretched over the canvas with a 50-unit margin, holding a child pinned bottom left.
  RectTransform& frame = MakeFullPanel(engine, canvas, "Frame");
  frame.SetSizeDelta({-100, -100});
  RectTransform& child = MakePanel(engine, frame.Owner(), {10, 20}, {30, 40});
  child.SetAnchors({0, 0}, {0, 0});
  child.SetPivot({0, 0});

  ExpectRectNear(top.ScreenRect(), c.topPanel);
  ExpectRectNear(child.ScreenRect(), c.insetChild);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PanelPlacementTest,
    testing::Values(
        // Scale 0.5: the canvas is 1080 x 1920 units.
        PlacementCase{540, 960, {{170, 905}, {470, 955}}, {{30, 35}, {45, 55}}},
        // Scale 0.75: the canvas is 1440 x 1440 units.
        PlacementCase{1080, 1080, {{390, 997.5F}, {840, 1072.5F}}, {{45, 52.5F}, {67.5F, 82.5F}}}));

TEST(RectTransformTest, ATurnedPanelReportsItsBoundingBox) {
  Engine engine{EngineConfig{}};
  engine.GetScreen() = {1080, 1920};
  RectTransform& panel = MakePanel(engine, MakeCanvas(engine), {0, 0}, {200, 100});
  panel.GetTransform().SetLocalEulerAngles({0, 0, 90});
  const UiRect rect = panel.ScreenRect();
  EXPECT_NEAR(rect.Width(), 100.0F, 1e-3F);
  EXPECT_NEAR(rect.Height(), 200.0F, 1e-3F);
  EXPECT_NEAR(rect.Center().x, 540.0F, 1e-3F);
  EXPECT_NEAR(rect.Center().y, 960.0F, 1e-3F);
}

TEST(RectTransformTest, AnElementOutsideAnyCanvasHasNoScreenRect) {
  Engine engine{EngineConfig{}};
  auto& rect = engine.CreateObject("Loose").AddComponent<RectTransform>();
  EXPECT_EQ(rect.ScreenRect(), UiRect{});
}

TEST(RectTransformTest, AnObjectWithoutRectTransformPassesItsParentsRectangleOn) {
  Engine engine{EngineConfig{}};
  engine.GetScreen() = {1080, 1920};
  GameObject& canvas = MakeCanvas(engine);
  GameObject& group = engine.CreateObject("Group", &canvas);
  RectTransform& child = MakeFullPanel(engine, group, "Child");
  EXPECT_EQ(child.ScreenRect(), (UiRect{{0, 0}, {1080, 1920}}));
}

}  // namespace
}  // namespace skyhop
