#include <vector>

#include <gtest/gtest.h>

#include "engine/text/DistanceField.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

namespace skyhop {
namespace {

TEST(DistanceFieldTest, CrossesTheEdgeValueAtTheShapesOutline) {
  GlyphCoverage square;
  square.width = 64;
  square.height = 64;
  square.pixels.assign(64 * 64, 255);
  const int spread = 4;
  const DistanceField field = MakeDistanceField(square, 4, spread);
  ASSERT_EQ(field.width, 16 + 2 * spread);
  ASSERT_EQ(field.padLeft, spread);
  const auto at = [&](int x, int y) {
    return field.values[static_cast<std::size_t>(y * field.width + x)];
  };
  const int row = field.height / 2;
  // The first texel's centre lies 3.5 of the spread of 4 outside: 0.5 - 3.5 / 8 of 255.
  EXPECT_NEAR(at(0, row), 16, 1);
  EXPECT_LT(at(spread - 1, row), 128);
  EXPECT_GT(at(spread, row), 128);
  EXPECT_EQ(at(field.width / 2, row), 255) << "a spread deep inside";
  for (int x = 1; x <= field.width / 2; ++x) {
    EXPECT_GE(at(x, row), at(x - 1, row)) << "rises towards the inside";
  }
}

class GlyphAtlasTest : public testing::Test {
 protected:
  void SetUp() override {
    font = library.Get(UiFont::Bold);
    ASSERT_NE(font, nullptr);
  }
  FontLibrary library;
  const Font* font = nullptr;
  GlyphAtlas atlas;
};

TEST_F(GlyphAtlasTest, RasterisesAGlyphOnceAndPlacesItsQuadAroundItsInk) {
  const AtlasGlyph* first = atlas.Find(*font, font->GlyphIndex(U'W'));
  ASSERT_NE(first, nullptr);
  const std::uint64_t revision = atlas.Revision();
  EXPECT_EQ(atlas.Find(*font, font->GlyphIndex(U'W')), first);
  EXPECT_EQ(atlas.Revision(), revision);
  EXPECT_FALSE(first->blank);
  EXPECT_LT(first->quadMin.x, first->inkMin.x);
  EXPECT_LT(first->quadMin.y, first->inkMin.y);
  EXPECT_GT(first->quadMax.x, first->inkMax.x);
  EXPECT_GT(first->quadMax.y, first->inkMax.y);
  EXPECT_GT(first->inkMax.y, 0.5F) << "a capital reaches well above the baseline (in em)";
}

TEST_F(GlyphAtlasTest, ASpaceTakesNoRoom) {
  const std::uint64_t revision = atlas.Revision();
  const AtlasGlyph* space = atlas.Find(*font, font->GlyphIndex(U' '));
  ASSERT_NE(space, nullptr);
  EXPECT_TRUE(space->blank);
  EXPECT_EQ(atlas.Revision(), revision);
}

TEST_F(GlyphAtlasTest, GrowsWhenFullAndKeepsWhatItHeld) {
  const AtlasGlyph* first = atlas.Find(*font, font->GlyphIndex(U'A'));
  ASSERT_NE(first, nullptr);
  const auto texel = [&](const AtlasGlyph& glyph) {
    const int x = static_cast<int>(glyph.texelMin.x + glyph.texelMax.x) / 2;
    const int y = static_cast<int>(glyph.texelMin.y + glyph.texelMax.y) / 2;
    return atlas.Pixels()[static_cast<std::size_t>(y * atlas.Width() + x)];
  };
  const std::uint8_t before = texel(*first);
  const int height = atlas.Height();
  for (std::uint32_t glyph = 1; glyph < 200; ++glyph) {
    atlas.Find(*font, glyph);
  }
  EXPECT_GT(atlas.Height(), height);
  EXPECT_EQ(atlas.Pixels().size(), static_cast<std::size_t>(atlas.Width() * atlas.Height()));
  EXPECT_EQ(texel(*first), before);
}

}  // namespace
}  // namespace skyhop
