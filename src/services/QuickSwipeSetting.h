#pragma once

namespace skyhop {

class KeyValueStore;

// The player's choice of when a swipe hops: on the release (the default), or as soon as the
// finger has travelled the swipe's threshold. Kept in the save; every switch that shows it (the
// home settings, a pause menu) reads and flips it here, and the player reads it on each touch, so
// a flip counts from the next touch wherever it was made.
class QuickSwipeSetting {
 public:
  // On only when the save holds exactly 1: a missing or damaged value waits for the release.
  [[nodiscard]] static bool IsOn(const KeyValueStore& store);
  static void Set(KeyValueStore& store, bool on);
  static void Toggle(KeyValueStore& store);
};

}  // namespace skyhop
