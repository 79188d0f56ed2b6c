#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace skyhop {
namespace {

using namespace testing_ui;

class UiBatchBuilderTest : public testing::Test {
 protected:
  // Position of an object's first quad in drawing order.
  std::size_t DrawPosition(const UiDrawList& list, const GameObject& object) {
    for (const UiDrawItem& item : list.items) {
      if (item.object == &object) {
        const auto found = std::find(list.indices.begin(), list.indices.end(), item.firstVertex);
        return static_cast<std::size_t>(found - list.indices.begin());
      }
    }
    return list.indices.size();
  }

  Image& AddImage(GameObject& parent, glm::vec2 position, glm::vec2 size, ImageKind kind) {
    Image& image = MakePanel(engine, parent, position, size).Owner().AddComponent<Image>();
    image.SetKind(kind);
    if (kind == ImageKind::Icon) {
      image.SetIcon(0xF005);
    }
    return image;
  }

  Engine engine{EngineConfig{}};
  GameObject& canvas = MakeCanvas(engine);
};

TEST_F(UiBatchBuilderTest, ButtonsWithIconsSideBySideTakeOneDrawForFacesAndOneForIcons) {
  for (int i = 0; i < 5; ++i) {
    Image& face = AddImage(canvas, {-400.0F + 200.0F * static_cast<float>(i), 0}, {150, 150},
                           ImageKind::Circle);
    AddImage(face.Owner(), {0, 0}, {80, 80}, ImageKind::Icon);
  }
  const UiDrawList& list = engine.Ui().BuildDrawList(1080, 1920);
  EXPECT_EQ(list.QuadCount(), 10U);
  ASSERT_EQ(list.commands.size(), 2U);
  EXPECT_EQ(list.commands[0].mode, UiPaintMode::RoundedBox);
  EXPECT_EQ(list.commands[1].mode, UiPaintMode::Glyph);
}

TEST_F(UiBatchBuilderTest, AQuadNeverMovesPastAnEarlierOneItOverlaps) {
  // icon, panel over it, icon over that: three layers that must stay in order.
  Image& first = AddImage(canvas, {0, 0}, {200, 200}, ImageKind::Icon);
  Image& cover = AddImage(canvas, {0, 0}, {300, 300}, ImageKind::Solid);
  Image& top = AddImage(canvas, {0, 0}, {100, 100}, ImageKind::Icon);
  // and an icon elsewhere, free to join the first icon's draw.
  Image& apart = AddImage(canvas, {0, 600}, {100, 100}, ImageKind::Icon);
  const UiDrawList& list = engine.Ui().BuildDrawList(1080, 1920);
  EXPECT_LT(DrawPosition(list, first.Owner()), DrawPosition(list, cover.Owner()));
  EXPECT_LT(DrawPosition(list, cover.Owner()), DrawPosition(list, top.Owner()));
  EXPECT_LT(DrawPosition(list, apart.Owner()), DrawPosition(list, cover.Owner()));
  EXPECT_EQ(list.commands.size(), 3U);
}

struct VeilCase {
  const char* name;
  // What the canvas holds, in drawing order: a flat quad over the whole screen of each colour,
  // after a small panel when `panelFirst`, and a gradient instead of the last when `gradient`.
  std::vector<Color> dims;
  bool panelFirst;
  bool gradient;
  std::uint32_t veilQuads;
  Color veil;
};

void PrintTo(const VeilCase& veil, std::ostream* out) {
  *out << veil.name;
}

class UiVeilTest : public UiBatchBuilderTest, public testing::WithParamInterface<VeilCase> {};

TEST_P(UiVeilTest, OnlyWholeScreenFlatQuadsUnderEverythingElseMakeTheVeil) {
  const VeilCase& veil = GetParam();
  if (veil.panelFirst) {
    AddImage(canvas, {0, 0}, {200, 200}, ImageKind::RoundedRect);
  }
  for (std::size_t i = 0; i < veil.dims.size(); ++i) {
    RectTransform& rect = MakeFullPanel(engine, canvas, "Dim");
    Image& dim = rect.Owner().AddComponent<Image>();
    dim.SetColor(veil.dims[i]);
    if (veil.gradient && i + 1 == veil.dims.size()) {
      dim.SetKind(ImageKind::Gradient);
      dim.SetGradient({1, 1, 1, 1}, {0, 0, 0, 1});
    }
  }
  AddImage(canvas, {0, 0}, {300, 100}, ImageKind::RoundedRect);
  const UiDrawList& list = engine.Ui().BuildDrawList(1080, 1920);
  EXPECT_EQ(list.veilQuads, veil.veilQuads);
  constexpr float kByte = 1.0F / 255.0F;
  EXPECT_NEAR(list.veil.r, veil.veil.r, kByte);
  EXPECT_NEAR(list.veil.g, veil.veil.g, kByte);
  EXPECT_NEAR(list.veil.b, veil.veil.b, kByte);
  EXPECT_NEAR(list.veil.a, veil.veil.a, kByte);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiVeilTest,
    testing::Values(
        VeilCase{"OneDim", {{0.2F, 0.4F, 0.6F, 0.5F}}, false, false, 1, {0.1F, 0.2F, 0.3F, 0.5F}},
        VeilCase{"TwoDimsAddUp",
                 {{1.0F, 1.0F, 1.0F, 0.5F}, {0.0F, 0.0F, 0.0F, 0.5F}},
                 false,
                 false,
                 2,
                 {0.25F, 0.25F, 0.25F, 0.75F}},
        VeilCase{"DimOverAPanel", {{0.2F, 0.4F, 0.6F, 0.5F}}, true, false, 0, {0, 0, 0, 0}},
        VeilCase{"GradientIsNoVeil", {{0.2F, 0.4F, 0.6F, 0.5F}}, false, true, 0, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<VeilCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace skyhop
