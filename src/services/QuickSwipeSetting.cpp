#include "services/QuickSwipeSetting.h"

#include "engine/store/KeyValueStore.h"
#include "services/StoreKeys.h"

namespace skyhop {

namespace {
constexpr int kQuickSwipeStoredOn = 1;
constexpr int kQuickSwipeStoredOff = 0;
}  // namespace

bool QuickSwipeSetting::IsOn(const KeyValueStore& store) {
  return store.GetInt(StoreKeys::PPK_QUICK_SWIPE, kQuickSwipeStoredOff) == kQuickSwipeStoredOn;
}

void QuickSwipeSetting::Set(KeyValueStore& store, bool on) {
  store.SetInt(StoreKeys::PPK_QUICK_SWIPE, on ? kQuickSwipeStoredOn : kQuickSwipeStoredOff);
}

void QuickSwipeSetting::Toggle(KeyValueStore& store) {
  Set(store, !IsOn(store));
}

}  // namespace skyhop
