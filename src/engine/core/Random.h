#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

namespace skyhop {

// The game's one random source (xoshiro128**, seeded through splitmix64), with the draws the
// game uses. The same seed gives the same sequence on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  // An integer in [minInclusive, maxExclusive); minInclusive when the bounds are equal.
  // Reversed bounds draw from (maxExclusive, minInclusive].
  int Range(int minInclusive, int maxExclusive);
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // A value in [0, 1], both ends included.
  float Value();
  // Passes when the drawn value is at or below `chance`.
  bool Chance(float chance) { return Value() <= chance; }
  // A point inside (or on) the unit sphere, uniform by volume.
  glm::vec3 InsideUnitSphere();

  std::uint32_t NextU32();

 private:
  std::uint32_t Below(std::uint32_t bound);
  std::array<std::uint32_t, 4> state_{};
};

}  // namespace skyhop
