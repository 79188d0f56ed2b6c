#include <gtest/gtest.h>

#include "engine/core/Pointer.h"

namespace skyhop {
namespace {

TEST(PointerTest, QueuedEventsShowInTheNextFrameOnly) {
  Pointer pointer;
  pointer.QueuePress({10, 20});
  EXPECT_FALSE(pointer.WentDown());
  pointer.BeginFrame();
  EXPECT_TRUE(pointer.WentDown());
  EXPECT_TRUE(pointer.IsHeld());
  EXPECT_EQ(pointer.Position(), glm::vec2(10, 20));

  pointer.QueueMove({30, 20});
  pointer.BeginFrame();
  EXPECT_FALSE(pointer.WentDown());
  EXPECT_TRUE(pointer.IsHeld());
  EXPECT_EQ(pointer.Position(), glm::vec2(30, 20));

  pointer.QueueRelease({40, 20});
  pointer.BeginFrame();
  EXPECT_TRUE(pointer.WentUp());
  EXPECT_FALSE(pointer.IsHeld());
  pointer.BeginFrame();
  EXPECT_FALSE(pointer.WentUp());
}

TEST(PointerTest, APressAndReleaseInOneFrameBothShow) {
  Pointer pointer;
  pointer.QueuePress({1, 1});
  pointer.QueueRelease({5, 1});
  pointer.BeginFrame();
  EXPECT_TRUE(pointer.WentDown());
  EXPECT_TRUE(pointer.WentUp());
  EXPECT_FALSE(pointer.IsHeld());
  EXPECT_EQ(pointer.Position(), glm::vec2(5, 1));
}

}  // namespace
}  // namespace skyhop
