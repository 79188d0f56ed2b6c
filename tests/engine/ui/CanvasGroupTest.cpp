#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace skyhop {
namespace {

using namespace testing_ui;

// The alpha byte an object's first vertex is drawn with, or -1 when it draws nothing.
int DrawnAlpha(Engine& engine, const GameObject& object) {
  const UiDrawList& list = engine.Ui().BuildDrawList(540, 960);
  for (const UiDrawItem& item : list.items) {
    if (item.object == &object) {
      return item.vertexCount == 0 ? -1 : list.vertices[item.firstVertex].color.a;
    }
  }
  return -1;
}

class CanvasGroupTest : public testing::Test {
 protected:
  Engine engine{EngineConfig{}};
  GameObject& canvas = MakeCanvas(engine);
  GameObject& outer = MakeFullPanel(engine, canvas, "Outer").Owner();
  GameObject& inner = MakeFullPanel(engine, outer, "Inner").Owner();
  GameObject& leaf = MakePanel(engine, inner, {0, 0}, {100, 100}, "Leaf").Owner();
};

TEST_F(CanvasGroupTest, AlphaMultipliesIntoEverythingBelow) {
  leaf.AddComponent<Image>().SetColor({1, 1, 1, 0.8F});
  outer.AddComponent<CanvasGroup>().SetAlpha(0.5F);
  inner.AddComponent<CanvasGroup>().SetAlpha(0.5F);
  EXPECT_EQ(DrawnAlpha(engine, leaf), 51);  // 0.8 * 0.5 * 0.5 of 255
}

TEST_F(CanvasGroupTest, AGroupAboveTheCanvasCountsToo) {
  GameObject& holder = engine.CreateObject("Holder");
  holder.AddComponent<CanvasGroup>().SetAlpha(0.5F);
  canvas.GetTransform().SetParent(&holder.GetTransform());
  leaf.AddComponent<Image>();
  EXPECT_EQ(DrawnAlpha(engine, leaf), 128);
}

TEST_F(CanvasGroupTest, AtZeroNothingBelowIsDrawn) {
  leaf.AddComponent<Image>();
  outer.AddComponent<CanvasGroup>().SetAlpha(0.0F);
  EXPECT_EQ(DrawnAlpha(engine, leaf), -1);
}

TEST_F(CanvasGroupTest, ADisabledGroupHasNoEffect) {
  leaf.AddComponent<Image>();
  auto& group = outer.AddComponent<CanvasGroup>();
  group.SetAlpha(0.0F);
  group.SetEnabled(false);
  EXPECT_EQ(DrawnAlpha(engine, leaf), 255);
}

TEST(CanvasGroupAlphaTest, IsClampedToZeroToOne) {
  CanvasGroup group;
  group.SetAlpha(1.5F);
  EXPECT_FLOAT_EQ(group.Alpha(), 1.0F);
  group.SetAlpha(-1.0F);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.0F);
}

}  // namespace
}  // namespace skyhop
