#include <gtest/gtest.h>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"

namespace skyhop {
namespace {

struct DecodeCase {
  const char* name;
  std::string utf8;
  std::u32string expected;
};

void PrintTo(const DecodeCase& text, std::ostream* out) {
  *out << text.name;
}

class TextDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(TextDecodeTest, ReadsUtf8AndReplacesBrokenBytes) {
  EXPECT_EQ(TextLayout::Decode(GetParam().utf8), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextDecodeTest,
    testing::Values(DecodeCase{"Ascii", "Hop!", U"Hop!"},
                    DecodeCase{"TwoByte", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
                    DecodeCase{"FourByte", "\xF0\x9F\x8E\x89", U"\U0001F389"},
                    DecodeCase{"LoneContinuation",
                               "a\x80"
                               "b",
                               U"a\uFFFDb"},
                    DecodeCase{"CutShort", "a\xE2\x82", U"a\uFFFD\uFFFD"}),
    [](const testing::TestParamInfo<DecodeCase>& param) { return std::string(param.param.name); });

class TextLayoutTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(atlas_, nullptr) << "the game's font is missing"; }
  std::unique_ptr<GlyphAtlas> atlas_ = GlyphAtlas::Load(DefaultFontFile(), 32);
};

TEST_F(TextLayoutTest, CentredLineSitsAroundZero) {
  const TextBlock block = TextLayout::Lay(*atlas_, "LEVEL 12", TextAlign::Center);
  ASSERT_EQ(block.glyphs.size(), 7U);  // the space has no ink
  EXPECT_NEAR(block.min.x, -block.max.x, 1e-3F);
  EXPECT_LT(block.glyphs.front().max.x, block.glyphs.back().min.x);
}

TEST_F(TextLayoutTest, LinesStackDownwardsAndAlignOnTheirOwn) {
  const TextBlock left = TextLayout::Lay(*atlas_, "AB\nA", TextAlign::Left);
  const TextBlock right = TextLayout::Lay(*atlas_, "AB\nA", TextAlign::Right);
  ASSERT_EQ(left.glyphs.size(), 3U);
  EXPECT_LT(left.glyphs[2].max.y, left.glyphs[0].min.y + 1.0F);  // second line below
  EXPECT_NEAR(left.glyphs[0].min.x, left.glyphs[2].min.x, 1e-3F);
  EXPECT_LE(right.glyphs[1].max.x, 0.5F);
  EXPECT_LE(right.glyphs[2].max.x, 0.5F);
  EXPECT_LT(left.min.y, -atlas_->LineHeight());
}

TEST(GlyphAtlasTest, MissingFontIsReportedAsNull) {
  EXPECT_EQ(GlyphAtlas::Load("/nonexistent/font.ttf", 32), nullptr);
}

}  // namespace
}  // namespace skyhop
