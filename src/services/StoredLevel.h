#pragma once

#include <limits>

namespace skyhop {

class KeyValueStore;

// The next level to play as the save keeps it, read and moved on within the levels the game can
// play, so that a save edited or damaged out of that range plays the nearest level and a
// completion never wraps round to a negative one.
class StoredLevel {
 public:
  static constexpr int kFirst = 1;
  static constexpr int kLast = std::numeric_limits<int>::max();

  // The stored level within range; the first when none is stored.
  [[nodiscard]] static int Read(const KeyValueStore& store);
  // The level after `level`; the last level is followed by itself.
  [[nodiscard]] static int After(int level);
  // Stores the level after the stored one.
  static void Advance(KeyValueStore& store);
  // As a session comes to the level: stores the first level when none is stored, and a stored
  // level out of range is said in one line and stored as the level that is played instead, so
  // it is said once.
  static void Settle(KeyValueStore& store);
};

}  // namespace skyhop
