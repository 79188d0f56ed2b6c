#include <gtest/gtest.h>

#include "engine/render/WorldGlyphAtlas.h"
#include "engine/render/WorldTextLayout.h"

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
  EXPECT_EQ(WorldTextLayout::Decode(GetParam().utf8), GetParam().expected);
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

class WorldTextLayoutTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(atlas_, nullptr) << "the game's font is missing"; }
  std::unique_ptr<WorldGlyphAtlas> atlas_ = WorldGlyphAtlas::Load(DefaultFontFile(), 32);
};

TEST_F(WorldTextLayoutTest, CentredLineSitsAroundZero) {
  const TextBlock block = WorldTextLayout::Lay(*atlas_, "LEVEL 12", WorldTextAlign::Center);
  ASSERT_EQ(block.glyphs.size(), 7U);  // the space has no ink
  EXPECT_NEAR(block.min.x, -block.max.x, 1e-3F);
  EXPECT_LT(block.glyphs.front().max.x, block.glyphs.back().min.x);
}

TEST_F(WorldTextLayoutTest, LinesStackDownwardsAndAlignOnTheirOwn) {
  const TextBlock left = WorldTextLayout::Lay(*atlas_, "AB\nA", WorldTextAlign::Left);
  const TextBlock right = WorldTextLayout::Lay(*atlas_, "AB\nA", WorldTextAlign::Right);
  ASSERT_EQ(left.glyphs.size(), 3U);
  EXPECT_LT(left.glyphs[2].max.y, left.glyphs[0].min.y + 1.0F);  // second line below
  EXPECT_NEAR(left.glyphs[0].min.x, left.glyphs[2].min.x, 1e-3F);
  EXPECT_LE(right.glyphs[1].max.x, 0.5F);
  EXPECT_LE(right.glyphs[2].max.x, 0.5F);
  EXPECT_LT(left.min.y, -atlas_->LineHeight());
}

TEST(WorldGlyphAtlasTest, MissingFontIsReportedAsNull) {
  EXPECT_EQ(WorldGlyphAtlas::Load("/nonexistent/font.ttf", 32), nullptr);
}

}  // namespace
}  // namespace skyhop
