#pragma once

#include <cstdint>

#include "engine/core/Random.h"

namespace skyhop {

// The game's two random streams, both derived from the one seed: the level's, for everything
// that changes what is played (the level plan, platform dressing, lanes, rewards), and the
// cosmetic one, for what only shows (particles, camera shake, spins). Whatever the cosmetic side
// draws, however many frames it takes, the level a seed makes stays the same.
class RandomStreams {
 public:
  explicit RandomStreams(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  [[nodiscard]] Random& Level() { return level_; }
  [[nodiscard]] Random& Cosmetic() { return cosmetic_; }

 private:
  Random level_;
  Random cosmetic_;
};

}  // namespace skyhop
