// The player's quick-swipe choice as the save holds it: only a stored 1 is on.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "services/QuickSwipeSetting.h"
#include "services/StoreKeys.h"

namespace skyhop {
namespace {

struct StoredCase {
  const char* name;
  std::function<void(KeyValueStore&)> store;
  bool on;
};

class QuickSwipeStoredTest : public testing::TestWithParam<StoredCase> {};

TEST_P(QuickSwipeStoredTest, IsOnOnlyForAStoredOne) {
  KeyValueStore store{std::filesystem::path{}};
  GetParam().store(store);
  EXPECT_EQ(QuickSwipeSetting::IsOn(store), GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(
    Values, QuickSwipeStoredTest,
    testing::Values(
        StoredCase{"Missing", [](KeyValueStore& /*store*/) {}, false},
        StoredCase{"One", [](KeyValueStore& s) { s.SetInt(StoreKeys::PPK_QUICK_SWIPE, 1); }, true},
        StoredCase{"Zero", [](KeyValueStore& s) { s.SetInt(StoreKeys::PPK_QUICK_SWIPE, 0); },
                   false},
        StoredCase{"Seven", [](KeyValueStore& s) { s.SetInt(StoreKeys::PPK_QUICK_SWIPE, 7); },
                   false},
        StoredCase{"Negative", [](KeyValueStore& s) { s.SetInt(StoreKeys::PPK_QUICK_SWIPE, -1); },
                   false},
        StoredCase{"Text", [](KeyValueStore& s) { s.SetString(StoreKeys::PPK_QUICK_SWIPE, "1"); },
                   false}),
    [](const testing::TestParamInfo<StoredCase>& param) { return std::string(param.param.name); });

TEST(QuickSwipeSettingTest, TogglingWritesOneThenZero) {
  KeyValueStore store{std::filesystem::path{}};
  store.SetString(StoreKeys::PPK_QUICK_SWIPE, "damaged");
  QuickSwipeSetting::Toggle(store);
  EXPECT_EQ(store.GetInt(StoreKeys::PPK_QUICK_SWIPE, -1), 1);
  QuickSwipeSetting::Toggle(store);
  EXPECT_EQ(store.GetInt(StoreKeys::PPK_QUICK_SWIPE, -1), 0);
}

}  // namespace
}  // namespace skyhop
