#include <gtest/gtest.h>

#include "engine/core/Pointer.h"
#include "engine/platform/PointerFeed.h"

namespace skyhop {
namespace {

// A 540 x 960 point window on a screen with two pixels per point.
const PointerFeed::Space kHighDpi{{540.0F, 960.0F}, {1080.0F, 1920.0F}};

class PointerFeedTest : public testing::Test {
 protected:
  Pointer pointer_;
  PointerFeed feed_{pointer_};
};

TEST_F(PointerFeedTest, MousePressLandsInDrawablePixelsFromTheBottomLeft) {
  feed_.MouseDown({100.0F, 60.0F}, false, kHighDpi);
  pointer_.BeginFrame();
  EXPECT_TRUE(pointer_.WentDown());
  EXPECT_EQ(pointer_.Position(), glm::vec2(200.0F, 1800.0F));
}

TEST_F(PointerFeedTest, FingerPositionsAreClampedToTheWindow) {
  feed_.FingerDown(7, {0.25F, 0.75F}, false, kHighDpi);
  pointer_.BeginFrame();
  EXPECT_EQ(pointer_.Position(), glm::vec2(270.0F, 480.0F));
  feed_.FingerMove(7, {1.4F, -0.2F}, false, kHighDpi);
  pointer_.BeginFrame();
  EXPECT_EQ(pointer_.Position(), glm::vec2(1080.0F, 1920.0F));
  feed_.FingerUp(7, {1.4F, -0.2F}, false, kHighDpi);
  pointer_.BeginFrame();
  EXPECT_TRUE(pointer_.WentUp());
}

TEST_F(PointerFeedTest, TouchCountsOnceThoughItAlsoArrivesAsAMouse) {
  feed_.FingerDown(1, {0.5F, 0.5F}, false, kHighDpi);
  feed_.MouseDown({270.0F, 480.0F}, true, kHighDpi);
  feed_.MouseUp({270.0F, 480.0F}, true, kHighDpi);
  pointer_.BeginFrame();
  EXPECT_TRUE(pointer_.WentDown());
  EXPECT_TRUE(pointer_.IsHeld());  // only the finger's own release lets go
  feed_.FingerUp(1, {0.5F, 0.5F}, false, kHighDpi);
  pointer_.BeginFrame();
  EXPECT_TRUE(pointer_.WentUp());
}

TEST_F(PointerFeedTest, MouseClickCountsOnceThoughItAlsoArrivesAsATouch) {
  feed_.MouseDown({10.0F, 10.0F}, false, kHighDpi);
  feed_.FingerDown(0, {0.1F, 0.1F}, true, kHighDpi);
  feed_.FingerUp(0, {0.1F, 0.1F}, true, kHighDpi);
  pointer_.BeginFrame();
  EXPECT_TRUE(pointer_.IsHeld());
  EXPECT_FALSE(pointer_.WentUp());
}

TEST_F(PointerFeedTest, SecondFingerIsIgnored) {
  feed_.FingerDown(1, {0.2F, 0.2F}, false, kHighDpi);
  feed_.FingerDown(2, {0.8F, 0.8F}, false, kHighDpi);
  feed_.FingerMove(2, {0.9F, 0.9F}, false, kHighDpi);
  feed_.FingerUp(2, {0.9F, 0.9F}, false, kHighDpi);
  pointer_.BeginFrame();
  EXPECT_TRUE(pointer_.IsHeld());
  EXPECT_EQ(pointer_.Position(), glm::vec2(216.0F, 1536.0F));
}

// Two thumbs on a phone: the one still down when the first lifts drives nothing, so it can
// neither press a button nor swipe; only a finger put down on a free screen does.
TEST_F(PointerFeedTest, AFingerStillDownWhenTheFirstLiftsDrivesNothing) {
  feed_.FingerDown(1, {0.2F, 0.5F}, false, kHighDpi);
  feed_.FingerDown(2, {0.8F, 0.5F}, false, kHighDpi);
  feed_.FingerUp(1, {0.2F, 0.5F}, false, kHighDpi);
  pointer_.BeginFrame();
  ASSERT_TRUE(pointer_.WentUp());
  feed_.FingerMove(2, {0.1F, 0.5F}, false, kHighDpi);
  feed_.FingerUp(2, {0.1F, 0.5F}, false, kHighDpi);
  pointer_.BeginFrame();
  EXPECT_FALSE(pointer_.WentDown());
  EXPECT_FALSE(pointer_.IsHeld());
  EXPECT_FALSE(pointer_.WentUp());
  EXPECT_EQ(pointer_.Position(), glm::vec2(216.0F, 960.0F)) << "the lifted finger's place";
  feed_.FingerDown(3, {0.5F, 0.5F}, false, kHighDpi);
  pointer_.BeginFrame();
  EXPECT_TRUE(pointer_.WentDown());
}

TEST_F(PointerFeedTest, CancelReleasesAHeldPointerWhereItWas) {
  feed_.MouseDown({50.0F, 900.0F}, false, kHighDpi);
  feed_.Cancel();
  pointer_.BeginFrame();
  EXPECT_TRUE(pointer_.WentUp());
  EXPECT_FALSE(pointer_.IsHeld());
  EXPECT_EQ(pointer_.Position(), glm::vec2(100.0F, 120.0F));
}

}  // namespace
}  // namespace skyhop
