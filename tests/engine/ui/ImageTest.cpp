#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace skyhop {
namespace {

struct FillCase {
  float written;
  float read;
};

class FillAmountTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillAmountTest, IsClampedToZeroToOne) {
  Image image;
  image.SetFillAmount(GetParam().written);
  EXPECT_FLOAT_EQ(image.FillAmount(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Values, FillAmountTest,
                         testing::Values(FillCase{0.25F, 0.25F}, FillCase{0.0F, 0.0F},
                                         FillCase{1.0F, 1.0F}, FillCase{-0.5F, 0.0F},
                                         FillCase{1.7F, 1.0F},
                                         FillCase{-std::numeric_limits<float>::infinity(), 0.0F},
                                         FillCase{std::numeric_limits<float>::quiet_NaN(), 0.0F}));

TEST(ImageTest, StartsFullAndFlatWhite) {
  const Image image;
  EXPECT_FLOAT_EQ(image.FillAmount(), 1.0F);
  EXPECT_EQ(image.Kind(), ImageKind::Solid);
  EXPECT_EQ(image.GetColor(), (Color{1, 1, 1, 1}));
}

TEST(SpriteTest, RefusesPixelsThatDoNotMatchItsSize) {
  const std::vector<std::uint8_t> pixels(4 * 2 * 2, 255);
  EXPECT_NE(Sprite::FromRgba(2, 2, pixels, "ok"), nullptr);
  const LogSink log;
  EXPECT_EQ(Sprite::FromRgba(3, 2, pixels, "badge"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_EQ(log.CountContaining("sprite 'badge'"), 1U) << log.Text();
}

TEST(SpriteTest, APaintedSpritePaintsNoRowUntilAskedAndIsWholeWhenItsPixelsAreRead) {
  std::vector<int> paintedRows;
  const auto painter = [&paintedRows](int row, std::span<std::uint8_t> pixels) {
    paintedRows.push_back(row);
    std::fill(pixels.begin(), pixels.end(), static_cast<std::uint8_t>(10 * row));
  };
  const std::shared_ptr<const Sprite> sprite = Sprite::Painted(2, 3, painter, "bands");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(paintedRows.empty());
  EXPECT_FALSE(sprite->PaintRows(2));
  EXPECT_EQ(sprite->PaintedRows(), 2);

  const std::vector<std::uint8_t> rows(sprite->Pixels());
  EXPECT_TRUE(sprite->IsPainted());
  EXPECT_EQ(paintedRows, (std::vector<int>{0, 1, 2})) << "each row painted once, top first";
  std::vector<std::uint8_t> expected;
  for (const int value : {0, 10, 20}) {
    expected.insert(expected.end(), 2 * 4, static_cast<std::uint8_t>(value));
  }
  EXPECT_EQ(rows, expected);
  EXPECT_TRUE(sprite->PaintRows(5)) << "a whole picture has nothing left to paint";
  EXPECT_EQ(paintedRows.size(), 3U);
}

TEST(SpriteTest, RefusesToPaintASizeNoGpuTakes) {
  const LogSink log;
  EXPECT_EQ(Sprite::Painted(
                0, 8, [](int, std::span<std::uint8_t>) {}, "flat"),
            nullptr);
  EXPECT_EQ(log.CountContaining("sprite 'flat'"), 1U) << log.Text();
}

}  // namespace
}  // namespace skyhop
