#include "engine/core/Random.h"

#include <glm/geometric.hpp>

namespace skyhop {

namespace {
std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31U);
}

std::uint32_t RotateLeft(std::uint32_t value, int shift) {
  return (value << static_cast<unsigned>(shift)) | (value >> static_cast<unsigned>(32 - shift));
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  std::uint64_t mix = seed;
  const std::uint64_t a = SplitMix64(mix);
  const std::uint64_t b = SplitMix64(mix);
  state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32U),
            static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32U)};
}

std::uint32_t Random::NextU32() {
  const std::uint32_t result = RotateLeft(state_[1] * 5U, 7) * 9U;
  const std::uint32_t t = state_[1] << 9U;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 11);
  return result;
}

std::uint32_t Random::Below(std::uint32_t bound) {
  // Lemire's multiply-and-reject: unbiased, one draw almost always.
  std::uint64_t product = static_cast<std::uint64_t>(NextU32()) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    const std::uint32_t threshold = (0U - bound) % bound;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(NextU32()) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32U);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (minInclusive == maxExclusive) {
    return minInclusive;
  }
  const std::int64_t low = minInclusive;
  const std::int64_t high = maxExclusive;
  if (low < high) {
    return static_cast<int>(low + Below(static_cast<std::uint32_t>(high - low)));
  }
  return static_cast<int>(low - Below(static_cast<std::uint32_t>(low - high)));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
  constexpr float kScale = 1.0F / 16777215.0F;
  return static_cast<float>(NextU32() >> 8U) * kScale;
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    const glm::vec3 point(Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F));
    if (glm::dot(point, point) <= 1.0F) {
      return point;
    }
  }
}

}  // namespace skyhop
