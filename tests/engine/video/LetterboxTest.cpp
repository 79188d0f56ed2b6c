#include <limits>

#include <gtest/gtest.h>

#include "engine/video/Letterbox.h"

namespace skyhop {
namespace {

struct LetterboxCase {
  int width;
  int height;
  double aspect;
  PixelRect expected;
};

class LetterboxTest : public testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, KeepsThePicturesAspectCentredInTheFramebuffer) {
  const LetterboxCase& c = GetParam();
  const PixelRect fitted = FitLetterbox(c.width, c.height, c.aspect);
  EXPECT_EQ(fitted, c.expected) << c.width << "x" << c.height << " aspect " << c.aspect << ": got "
                                << fitted.x << "," << fitted.y << " " << fitted.width << "x"
                                << fitted.height;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LetterboxTest,
    testing::Values(
        // Same shape as the screen: all of it.
        LetterboxCase{540, 960, 540.0 / 960.0, {0, 0, 540, 960}},
        // A portrait clip on a landscape window: bars left and right.
        LetterboxCase{1920, 1080, 540.0 / 960.0, {656, 0, 608, 1080}},
        // A landscape clip on a portrait phone: bars above and below.
        LetterboxCase{1080, 1920, 16.0 / 9.0, {0, 656, 1080, 608}},
        // A taller phone than the clip: thin bars above and below.
        LetterboxCase{1080, 2400, 9.0 / 16.0, {0, 240, 1080, 1920}},
        // No usable aspect: fill the screen rather than draw nothing.
        LetterboxCase{800, 600, 0.0, {0, 0, 800, 600}},
        LetterboxCase{800, 600, std::numeric_limits<double>::quiet_NaN(), {0, 0, 800, 600}}));

}  // namespace
}  // namespace skyhop
