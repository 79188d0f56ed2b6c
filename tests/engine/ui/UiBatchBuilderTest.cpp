#include <algorithm>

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

}  // namespace
}  // namespace skyhop
