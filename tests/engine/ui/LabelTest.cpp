#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace skyhop {
namespace {

using namespace testing_ui;

class LabelTest : public testing::Test {
 protected:
  // Quads the label's object draws.
  std::size_t QuadsOf(const Label& target) {
    const UiDrawList& list = engine.Ui().BuildDrawList(540, 960);
    for (const UiDrawItem& item : list.items) {
      if (item.object == &target.Owner()) {
        return item.vertexCount / 4;
      }
    }
    return 0;
  }

  Engine engine{EngineConfig{}};
  GameObject& canvas = MakeCanvas(engine);
  Label& label = MakePanel(engine, canvas, {0, 0}, {800, 200}).Owner().AddComponent<Label>();
};

TEST_F(LabelTest, DrawsOneQuadPerVisibleCharacter) {
  label.SetText("Level: 12");
  EXPECT_EQ(QuadsOf(label), 8U);
}

TEST_F(LabelTest, AShadowDrawsEachGlyphTwice) {
  label.SetText("Level: 12");
  label.SetShadow({0, 0, 0, 0.5F}, {3, -3});
  EXPECT_EQ(QuadsOf(label), 16U);
  label.ClearEffect();
  EXPECT_EQ(QuadsOf(label), 8U);
}

// Each glyph over its outline in one quad; only where a later glyph's outline reaches into a
// letter is that part of the letter drawn again, over it.
TEST_F(LabelTest, AnOutlineIsDrawnInEachGlyphsOwnQuad) {
  label.SetText("Level: 12");
  const UiDrawList& plain = engine.Ui().BuildDrawList(540, 960);
  const auto area = [](const UiDrawList& list, bool outlined) {
    float pixels = 0.0F;
    for (std::size_t quad = 0; quad < list.QuadCount(); ++quad) {
      const UiVertex* corners = &list.vertices[quad * 4];
      if ((corners[0].outline.a > 0) == outlined) {
        pixels += (corners[2].position.x - corners[0].position.x) *
                  (corners[2].position.y - corners[0].position.y);
      }
    }
    return pixels;
  };
  const float letters = area(plain, false);
  label.SetOutline({0, 0, 0, 1}, 4.0F);
  const UiDrawList& outlined = engine.Ui().BuildDrawList(540, 960);
  EXPECT_FLOAT_EQ(area(outlined, true), letters);
  EXPECT_LT(area(outlined, false), letters * 0.25F) << "more than patches of letters again";
}

TEST_F(LabelTest, TheGlyphsLieInsideTheLabelsRectangle) {
  label.SetText("Coins 120");
  label.SetAlignment(TextAlign::Center, TextVerticalAlign::Middle);
  const UiRect rect = label.Owner().GetComponent<RectTransform>()->ScreenRect();
  const UiDrawList& list = engine.Ui().BuildDrawList(540, 960);
  ASSERT_FALSE(list.vertices.empty());
  // Glyph quads carry the distance field's margin; the ink itself stays inside.
  const float margin = 8.0F;
  for (const UiVertex& vertex : list.vertices) {
    EXPECT_GE(vertex.position.x, rect.min.x - margin);
    EXPECT_LE(vertex.position.x, rect.max.x + margin);
    EXPECT_GE(vertex.position.y, rect.min.y - margin);
    EXPECT_LE(vertex.position.y, rect.max.y + margin);
  }
}

TEST_F(LabelTest, PreferredSizeGrowsWithTheText) {
  label.SetText("1");
  const glm::vec2 one = label.PreferredSize();
  label.SetText("1000");
  const glm::vec2 four = label.PreferredSize();
  EXPECT_GT(four.x, 3.0F * one.x);
  EXPECT_FLOAT_EQ(four.y, one.y);
}

TEST_F(LabelTest, CrispAtEveryScaleFromOneSetOfGlyphs) {
  label.SetText("Play");
  engine.Ui().BuildDrawList(540, 960);
  const std::size_t glyphs = engine.Ui().Glyphs().GlyphCount();
  const std::uint64_t revision = engine.Ui().Glyphs().Revision();
  for (const float scale : {0.1F, 0.5F, 2.0F, 3.7F}) {
    label.GetTransform().SetLocalScale({scale, scale, 0.0F});
    engine.Ui().BuildDrawList(540, 960);
  }
  EXPECT_EQ(engine.Ui().Glyphs().GlyphCount(), glyphs) << "no glyph is rasterised again";
  EXPECT_EQ(engine.Ui().Glyphs().Revision(), revision);
}

}  // namespace
}  // namespace skyhop
