#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace skyhop {
namespace {

class TextLayoutTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { library = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { library.reset(); }
  void SetUp() override {
    font = library->Get(UiFont::Regular);
    ASSERT_NE(font, nullptr) << "the UI font must be found next to the test binary";
  }

  // Right end of the last glyph on the line whose baseline is `baseline`.
  float LineEnd(const TextLayout& layout, float baseline, float size) const {
    float end = 0.0F;
    for (const PlacedGlyph& glyph : layout.glyphs) {
      if (std::abs(glyph.pen.y - baseline) < 1e-3F) {
        end = std::max(end, glyph.pen.x + font->Advance(glyph.glyph) * size);
      }
    }
    return end;
  }

  static inline std::unique_ptr<FontLibrary> library;
  const Font* font = nullptr;
  TextStyle style;
};

TEST_F(TextLayoutTest, MeasuresWidthInProportionToTheFontSize) {
  style.wrap = false;
  style.size = 40;
  const TextLayout small = LayOutText(font, U"Coins 120", style, {0, 0});
  style.size = 80;
  const TextLayout large = LayOutText(font, U"Coins 120", style, {0, 0});
  EXPECT_GT(small.size.x, 100.0F);
  EXPECT_NEAR(large.size.x, 2.0F * small.size.x, 1e-3F);
  EXPECT_NEAR(large.size.y, 2.0F * small.size.y, 1e-3F);
  EXPECT_EQ(small.lineCount, 1);
  EXPECT_EQ(small.glyphs.size(), 8U) << "the space draws nothing";
}

TEST_F(TextLayoutTest, TrailingSpacesDoNotWidenALine) {
  style.wrap = false;
  EXPECT_FLOAT_EQ(LayOutText(font, U"Play   ", style, {0, 0}).size.x,
                  LayOutText(font, U"Play", style, {0, 0}).size.x);
}

TEST_F(TextLayoutTest, WrapsAtSpacesToStayInsideTheBox) {
  const std::u32string text = U"tap to hop across the floating platforms";
  style.wrap = false;
  const float oneLine = LayOutText(font, text, style, {0, 0}).size.x;
  style.wrap = true;
  const float width = oneLine * 0.4F;
  const TextLayout layout = LayOutText(font, text, style, {width, 500});
  EXPECT_GE(layout.lineCount, 3);
  EXPECT_LE(layout.size.x, width + 1e-3F);
  EXPECT_EQ(layout.glyphs.size(), 34U) << "every letter is kept";
  // Lines step down by the font's line height.
  std::vector<float> baselines;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    if (baselines.empty() || std::abs(baselines.back() - glyph.pen.y) > 1e-3F) {
      baselines.push_back(glyph.pen.y);
    }
  }
  ASSERT_EQ(baselines.size(), static_cast<std::size_t>(layout.lineCount));
  for (std::size_t i = 1; i < baselines.size(); ++i) {
    EXPECT_NEAR(baselines[i - 1] - baselines[i], font->LineHeight() * style.size, 1e-3F);
  }
}

TEST_F(TextLayoutTest, BreaksAWordWiderThanTheBoxInsideIt) {
  const TextLayout layout = LayOutText(font, U"Unbelievable", style, {150, 500});
  EXPECT_GE(layout.lineCount, 2);
  EXPECT_LE(layout.size.x, 150.0F + 1e-3F);
  EXPECT_EQ(layout.glyphs.size(), 12U);
}

TEST_F(TextLayoutTest, NewlinesBreakLinesEvenWithoutWrapping) {
  style.wrap = false;
  const TextLayout layout = LayOutText(font, U"LEVEL\n12", style, {0, 0});
  EXPECT_EQ(layout.lineCount, 2);
  EXPECT_EQ(layout.glyphs.size(), 7U);
}

struct TextAlignCase {
  TextAlign align;
  float expectedLeftShare;  // share of the free width left of the text
};

class HorizontalAlignTest : public TextLayoutTest,
                            public testing::WithParamInterface<TextAlignCase> {};

TEST_P(HorizontalAlignTest, PlacesTheLineInTheBox) {
  style.align = GetParam().align;
  const glm::vec2 box{600, 100};
  const TextLayout layout = LayOutText(font, U"Level: 12", style, box);
  const float free = box.x - layout.size.x;
  ASSERT_GT(free, 100.0F);
  const float left = layout.glyphs.front().pen.x;
  EXPECT_NEAR(left, free * GetParam().expectedLeftShare, 1e-2F);
  EXPECT_NEAR(LineEnd(layout, layout.glyphs.front().pen.y, style.size),
              box.x - free * (1.0F - GetParam().expectedLeftShare), 1e-2F);
}

INSTANTIATE_TEST_SUITE_P(Alignments, HorizontalAlignTest,
                         testing::Values(TextAlignCase{TextAlign::Left, 0.0F},
                                         TextAlignCase{TextAlign::Center, 0.5F},
                                         TextAlignCase{TextAlign::Right, 1.0F}));

TEST_F(TextLayoutTest, VerticalAlignmentMovesTheBlockThroughTheBox) {
  const glm::vec2 box{600, 400};
  const auto firstBaseline = [&](TextVerticalAlign align) {
    style.verticalAlign = align;
    return LayOutText(font, U"two\nlines", style, box).glyphs.front().pen.y;
  };
  const float top = firstBaseline(TextVerticalAlign::Top);
  const float middle = firstBaseline(TextVerticalAlign::Middle);
  const float bottom = firstBaseline(TextVerticalAlign::Bottom);
  const float blockHeight = LayOutText(font, U"two\nlines", style, box).size.y;
  EXPECT_NEAR(top - bottom, box.y - blockHeight, 1e-3F);
  EXPECT_NEAR(middle, (top + bottom) * 0.5F, 1e-3F);
  EXPECT_NEAR(top, box.y - font->Ascender() * style.size, 1e-3F);
}

TEST_F(TextLayoutTest, NoFontOrNoTextGivesAnEmptyLayout) {
  EXPECT_TRUE(LayOutText(nullptr, U"Play", style, {100, 100}).glyphs.empty());
  const TextLayout empty = LayOutText(font, U"", style, {100, 100});
  EXPECT_TRUE(empty.glyphs.empty());
  EXPECT_EQ(empty.size, glm::vec2(0.0F));
}

}  // namespace
}  // namespace skyhop
