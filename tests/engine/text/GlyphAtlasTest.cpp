#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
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

// The field by its definition: every fine pixel's distance to the nearest pixel across the
// outline, measured against every pixel of the padded grid, averaged over each field pixel.
std::vector<std::uint8_t> PlainField(const GlyphCoverage& coverage, int k, int spread) {
  const int pad = spread * k;
  const int width = coverage.width + 2 * pad + (k - coverage.width % k) % k;
  const int height = coverage.height + 2 * pad + (k - coverage.height % k) % k;
  const auto inside = [&](int x, int y) {
    const int cx = x - pad;
    const int cy = y - pad;
    return cx >= 0 && cy >= 0 && cx < coverage.width && cy < coverage.height &&
           coverage.pixels[static_cast<std::size_t>(cy * coverage.width + cx)] >= 128;
  };
  std::vector<std::uint8_t> values;
  for (int fy = 0; fy < height / k; ++fy) {
    for (int fx = 0; fx < width / k; ++fx) {
      double sum = 0.0;
      for (int y = fy * k; y < fy * k + k; ++y) {
        for (int x = fx * k; x < fx * k + k; ++x) {
          int nearest = std::numeric_limits<int>::max();
          for (int oy = 0; oy < height; ++oy) {
            for (int ox = 0; ox < width; ++ox) {
              if (inside(ox, oy) != inside(x, y)) {
                nearest = std::min(nearest, (ox - x) * (ox - x) + (oy - y) * (oy - y));
              }
            }
          }
          const double distance = std::sqrt(static_cast<double>(nearest)) - 0.5;
          sum += inside(x, y) ? distance : -distance;
        }
      }
      const double value = std::clamp(0.5 + sum / (k * k) / k / (2.0 * spread), 0.0, 1.0);
      values.push_back(static_cast<std::uint8_t>(std::lround(value * 255.0)));
    }
  }
  return values;
}

// Shapes with straight, slanted and round edges, thin strokes and a hole.
GlyphCoverage Shape(int size, const std::function<bool(double, double)>& ink) {
  GlyphCoverage coverage;
  coverage.width = size;
  coverage.height = size + 3;  // not a multiple of the supersampling
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const double u = (x + 0.5) / size * 2.0 - 1.0;
      const double v = (y + 0.5) / size * 2.0 - 1.0;
      coverage.pixels.push_back(ink(u, v) ? 255 : 0);
    }
  }
  return coverage;
}

TEST(DistanceFieldTest, EqualsTheFieldByItsDefinitionForRoundSlantedAndThinShapes) {
  const std::vector<GlyphCoverage> shapes = {
      Shape(40, [](double u, double v) { return std::abs(std::hypot(u, v) - 0.6) < 0.25; }),
      Shape(36, [](double u, double v) { return std::abs(u - 0.4 * v) < 0.12 || v > 0.8; }),
      Shape(30, [](double u, double v) { return std::abs(u) < 0.04 || std::abs(v + u) < 0.03; }),
  };
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    // With the second transform on a worker and, as in the browser, without.
    for (const bool workerThread : {true, false}) {
      const DistanceField field = MakeDistanceField(shapes[i], 4, 3, workerThread);
      EXPECT_EQ(field.values, PlainField(shapes[i], 4, 3))
          << "shape " << i << (workerThread ? " with" : " without") << " a worker";
    }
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

// Made together on worker threads or one by one on this thread, the atlas is the same: each
// glyph in its place, every texel alike (so a frame looks the same either way).
TEST_F(GlyphAtlasTest, PreparedGlyphsLieAsIfFoundOneByOne) {
  const std::vector<char32_t> text = {U'L', U'E', U'V', U'E', U'L', U' ', U'1', U'0', U'g', U'W'};
  std::vector<GlyphRequest> requests;
  for (const char32_t c : text) {
    requests.push_back({font, font->GlyphIndex(c)});
    (void)atlas.Find(*font, font->GlyphIndex(c));
  }
  for (const bool workerThreads : {true, false}) {
    GlyphAtlas prepared;
    prepared.Prepare(requests, workerThreads);
    EXPECT_EQ(prepared.GlyphCount(), atlas.GlyphCount());
    EXPECT_EQ(prepared.Height(), atlas.Height());
    EXPECT_TRUE(prepared.Pixels() == atlas.Pixels()) << "with worker threads: " << workerThreads;
    for (const GlyphRequest& request : requests) {
      ASSERT_TRUE(prepared.Has(*font, request.glyph));
      const AtlasGlyph& one = *atlas.Find(*font, request.glyph);
      const AtlasGlyph& together = *prepared.Find(*font, request.glyph);
      EXPECT_EQ(together.texelMin, one.texelMin);
      EXPECT_EQ(together.texelMax, one.texelMax);
      EXPECT_EQ(together.quadMin, one.quadMin);
      EXPECT_EQ(together.blank, one.blank);
    }
  }
}

}  // namespace
}  // namespace skyhop
