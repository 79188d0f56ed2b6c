#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "support/XvfbDisplay.h"

namespace skyhop::testing_support {
namespace {

TEST(XvfbDisplayDeathTest, ATestStillDrawingPastTheHangLimitIsStoppedWithALine) {
  if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
    GTEST_SKIP() << "DISPLAY is set, so no private server (and no watch) would start";
  }
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        const XvfbDisplay display(std::chrono::seconds(1));
        // A hung draw: far longer than the limit, far shorter than CTest's timeout.
        std::this_thread::sleep_for(std::chrono::seconds(display.Ok() ? 30 : 0));
      },
      "still drawing on the private X server");
}

}  // namespace
}  // namespace skyhop::testing_support
