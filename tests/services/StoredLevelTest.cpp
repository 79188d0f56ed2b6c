// The stored next level as the game reads it and moves it on, near both ends of the range.
#include <climits>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "services/StoreKeys.h"
#include "services/StoredLevel.h"

namespace skyhop {
namespace {

struct StoredLevelCase {
  std::optional<int> stored;
  int read;
  int afterACompletion;
};

class SavedLevelRangeTest : public testing::TestWithParam<StoredLevelCase> {};

TEST_P(SavedLevelRangeTest, IsReadWithinTheLevelsAndNeverWrapsWhenMovedOn) {
  const StoredLevelCase& c = GetParam();
  KeyValueStore store{std::filesystem::path{}};
  if (c.stored) {
    store.SetInt(StoreKeys::PPK_SAVED_LEVEL, *c.stored);
  }
  EXPECT_EQ(StoredLevel::Read(store), c.read);
  StoredLevel::Advance(store);
  EXPECT_EQ(store.GetInt(StoreKeys::PPK_SAVED_LEVEL), c.afterACompletion);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedLevelRangeTest,
                         testing::Values(StoredLevelCase{std::nullopt, 1, 1},
                                         StoredLevelCase{4, 4, 5},
                                         StoredLevelCase{INT_MAX - 1, INT_MAX - 1, INT_MAX},
                                         StoredLevelCase{INT_MAX, INT_MAX, INT_MAX},
                                         StoredLevelCase{0, 1, 2}, StoredLevelCase{-5, 1, 2},
                                         StoredLevelCase{INT_MIN, 1, 2}));

TEST(SavedLevelTest, ALevelOutOfRangeIsSaidOnceInOneLineAndStoredAsTheLevelPlayed) {
  KeyValueStore store{std::filesystem::path{}};
  store.SetInt(StoreKeys::PPK_SAVED_LEVEL, -5);
  const LogSink log;
  StoredLevel::Settle(store);
  StoredLevel::Settle(store);
  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_NE(log.Lines().front().find("-5"), std::string::npos) << log.Text();
  EXPECT_EQ(store.GetInt(StoreKeys::PPK_SAVED_LEVEL), 1);
}

TEST(SavedLevelTest, SettlingStoresTheFirstLevelWhenNoneIsStoredAndLeavesAGoodOneSilently) {
  KeyValueStore fresh{std::filesystem::path{}};
  KeyValueStore played{std::filesystem::path{}};
  played.SetInt(StoreKeys::PPK_SAVED_LEVEL, INT_MAX);
  const LogSink log;
  StoredLevel::Settle(fresh);
  StoredLevel::Settle(played);
  EXPECT_TRUE(log.Lines().empty()) << log.Text();
  EXPECT_EQ(fresh.GetInt(StoreKeys::PPK_SAVED_LEVEL), 1);
  EXPECT_EQ(played.GetInt(StoreKeys::PPK_SAVED_LEVEL), INT_MAX);
}

}  // namespace
}  // namespace skyhop
