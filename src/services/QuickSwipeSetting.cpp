#include "services/QuickSwipeSetting.h"

#include "engine/store/KeyValueStore.h"
#include "services/StoreKeys.h"

namespace skyhop {

namespace {
constexpr int kOn = 1;
constexpr int kOff = 0;
}  // namespace

bool QuickSwipeSetting::IsOn(const KeyValueStore& store) {
  return store.GetInt(StoreKeys::PPK_QUICK_SWIPE, kOff) == kOn;
}

void QuickSwipeSetting::Set(KeyValueStore& store, bool on) {
  store.SetInt(StoreKeys::PPK_QUICK_SWIPE, on ? kOn : kOff);
}

void QuickSwipeSetting::Toggle(KeyValueStore& store) {
  Set(store, !IsOn(store));
}

}  // namespace skyhop
