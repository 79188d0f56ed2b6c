#include "services/StoredLevel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "services/StoreKeys.h"

namespace skyhop {

int StoredLevel::Read(const KeyValueStore& store) {
  return std::clamp(store.GetInt(StoreKeys::PPK_SAVED_LEVEL, kFirst), kFirst, kLast);
}

int StoredLevel::After(int level) {
  return level < kLast ? std::max(level, kFirst - 1) + 1 : kLast;
}

void StoredLevel::Advance(KeyValueStore& store) {
  // Nothing stored counts as no level done yet: the next is the first.
  const int stored = store.HasKey(StoreKeys::PPK_SAVED_LEVEL) ? Read(store) : kFirst - 1;
  store.SetInt(StoreKeys::PPK_SAVED_LEVEL, After(stored));
}

void StoredLevel::Settle(KeyValueStore& store) {
  if (!store.HasKey(StoreKeys::PPK_SAVED_LEVEL)) {
    store.SetInt(StoreKeys::PPK_SAVED_LEVEL, kFirst);
    return;
  }
  const int stored = store.GetInt(StoreKeys::PPK_SAVED_LEVEL, kFirst);
  const int level = std::clamp(stored, kFirst, kLast);
  if (stored == level) {
    return;
  }
  LogError("the save's next level " + std::to_string(stored) + " is not a level (they run from " +
           std::to_string(kFirst) + " to " + std::to_string(kLast) + "); level " +
           std::to_string(level) + " is played and saved instead");
  store.SetInt(StoreKeys::PPK_SAVED_LEVEL, level);
}

}  // namespace skyhop
