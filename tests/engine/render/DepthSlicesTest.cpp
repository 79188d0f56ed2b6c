#include <gtest/gtest.h>

#include "engine/render/DepthSlices.h"

namespace skyhop {
namespace {

TEST(DepthSlicesTest, EachFrameAfterAClearDrawsNearerThanEveryFrameBeforeIt) {
  DepthSlices slices(4);
  const DepthSlices::Frame first = slices.Next(100, 200);
  EXPECT_TRUE(first.clear);
  float nearestSoFar = first.nearDepth;
  for (int frame = 1; frame < 4; ++frame) {
    const DepthSlices::Frame next = slices.Next(100, 200);
    EXPECT_FALSE(next.clear) << "frame " << frame;
    EXPECT_LE(next.farDepth, nearestSoFar) << "frame " << frame;
    EXPECT_LT(next.nearDepth, next.farDepth) << "frame " << frame;
    EXPECT_GE(next.nearDepth, 0.0F) << "frame " << frame;
    nearestSoFar = next.nearDepth;
  }
  const DepthSlices::Frame again = slices.Next(100, 200);
  EXPECT_TRUE(again.clear);
  EXPECT_FLOAT_EQ(again.farDepth, first.farDepth);
}

TEST(DepthSlicesTest, ANewFramebufferSizeStartsAgainWithAClear) {
  DepthSlices slices(4);
  (void)slices.Next(100, 200);
  EXPECT_FALSE(slices.Next(100, 200).clear);
  EXPECT_TRUE(slices.Next(200, 100).clear);
  EXPECT_FALSE(slices.Next(200, 100).clear);
}

TEST(DepthSlicesTest, OneSliceClearsEveryFrameAndKeepsTheWholeRange) {
  DepthSlices slices(1);
  for (int frame = 0; frame < 3; ++frame) {
    const DepthSlices::Frame next = slices.Next(100, 200);
    EXPECT_TRUE(next.clear);
    EXPECT_FLOAT_EQ(next.nearDepth, 0.0F);
    EXPECT_FLOAT_EQ(next.farDepth, 1.0F);
  }
}

}  // namespace
}  // namespace skyhop
