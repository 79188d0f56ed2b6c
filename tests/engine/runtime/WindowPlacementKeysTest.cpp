// The window's placement as the save store keeps it, whatever the file holds.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/WindowPlacementKeys.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/TempFolder.h"

namespace skyhop {
namespace {

class WindowPlacementKeysTest : public testing::Test {
 protected:
  // Writes the four numbers as a save file would hold them, edited by hand or damaged.
  void Store(int x, int y, int width, int height) {
    store_.SetInt("skyhop.window.x", x);
    store_.SetInt("skyhop.window.y", y);
    store_.SetInt("skyhop.window.width", width);
    store_.SetInt("skyhop.window.height", height);
  }

  testing_support::TempFolder temp_;
  KeyValueStore store_{temp_.Path()};
};

TEST_F(WindowPlacementKeysTest, APlaceAndSizeNearTheEndOfTheIntegersAreClampedWithOneLine) {
  Store(2147483600, -2147483600, 2147483000, 2147483647);
  const LogSink log;
  const std::optional<WindowPlacement> loaded = WindowPlacementKeys::Load(store_);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(*loaded, (WindowPlacement{kMaxWindowCoordinate, -kMaxWindowCoordinate, kMaxWindowSide,
                                      kMaxWindowSide, false}));
  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_EQ(log.Lines()[0],
            "the window's saved place or size (x 2147483600, y -2147483600, 2147483000x2147483647) "
            "is beyond what a desktop has; it opens at x 32767, y -32767, 16384x16384 instead, "
            "which is saved at exit");
}

TEST_F(WindowPlacementKeysTest, APlaceAndSizeADesktopHasLoadAsTheyAreWithoutALine) {
  Store(-1920, 40, 540, 960);
  const LogSink log;
  EXPECT_EQ(WindowPlacementKeys::Load(store_), (WindowPlacement{-1920, 40, 540, 960, false}));
  EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

TEST_F(WindowPlacementKeysTest, NothingBeyondTheRangeIsWritten) {
  WindowPlacementKeys::Save(store_, {2147483600, 10, 2147483000, 960, true});
  EXPECT_EQ(store_.GetInt("skyhop.window.x"), kMaxWindowCoordinate);
  EXPECT_EQ(store_.GetInt("skyhop.window.y"), 10);
  EXPECT_EQ(store_.GetInt("skyhop.window.width"), kMaxWindowSide);
  EXPECT_EQ(store_.GetInt("skyhop.window.height"), 960);
  EXPECT_EQ(store_.GetInt("skyhop.window.fullscreen"), 1);
}

}  // namespace
}  // namespace skyhop
