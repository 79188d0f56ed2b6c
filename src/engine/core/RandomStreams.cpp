#include "engine/core/RandomStreams.h"

namespace skyhop {

namespace {
// Tells the cosmetic stream's seed apart from the level's (the level keeps the seed itself, so
// a seed plays the levels it always played).
constexpr std::uint64_t kCosmeticStreamTag = 0xC05E7A1C5EEDULL;

std::uint64_t Mix(std::uint64_t value) {
  value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31U);
}
}  // namespace

void RandomStreams::Seed(std::uint64_t seed) {
  level_.Seed(seed);
  cosmetic_.Seed(Mix(seed ^ kCosmeticStreamTag));
}

}  // namespace skyhop
