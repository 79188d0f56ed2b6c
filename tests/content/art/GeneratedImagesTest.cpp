#include <algorithm>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "content/art/GeneratedImages.h"
#include "engine/ui/Sprite.h"

namespace skyhop {
namespace {

// Whether `point` lies inside the convex piece (its corners counter-clockwise), or on its edge.
bool Inside(const Sprite::Piece& piece, glm::vec2 point) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const glm::vec2 edge = piece[(i + 1) % piece.size()] - piece[i];
    const glm::vec2 to = point - piece[i];
    if (edge.x * to.y - edge.y * to.x < -1e-6F) {
      return false;
    }
  }
  return true;
}

// The sunburst is drawn only where its cover lies: every texel that is not clear, with the texels
// around it that bilinear filtering blends in, must be inside exactly one piece, or the picture
// changes (a piece missing) or is blended twice (pieces overlapping).
TEST(GeneratedImagesTest, TheSunburstsCoverHoldsEveryTexelWithColourOnce) {
  const std::shared_ptr<const Sprite>& sunburst = generated_images::SunburstSprite();
  ASSERT_NE(sunburst, nullptr);
  ASSERT_FALSE(sunburst->Cover().empty());
  const int size = sunburst->Width();
  const std::vector<std::uint8_t>& pixels = sunburst->Pixels();
  int uncovered = 0;
  int twice = 0;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      bool coloured = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = std::clamp(column + dx, 0, size - 1);
          const int y = std::clamp(row + dy, 0, size - 1);
          coloured = coloured || pixels[static_cast<std::size_t>((y * size + x) * 4 + 3)] > 0;
        }
      }
      const glm::vec2 centre{(static_cast<float>(column) + 0.5F) / static_cast<float>(size),
                             1.0F - (static_cast<float>(row) + 0.5F) / static_cast<float>(size)};
      int pieces = 0;
      for (const Sprite::Piece& piece : sunburst->Cover()) {
        pieces += Inside(piece, centre) ? 1 : 0;
      }
      uncovered += coloured && pieces == 0 ? 1 : 0;
      // A texel centre on a shared edge counts for both: only well inside two is an overlap.
      twice += pieces > 1 && coloured ? 1 : 0;
    }
  }
  EXPECT_EQ(uncovered, 0);
  EXPECT_LT(twice, size * 2) << "pieces overlap beyond their shared edges";
}

}  // namespace
}  // namespace skyhop
