#include "engine/audio/synth/Oscillator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace skyhop {

namespace {

constexpr int kSineTableSize = 4096;

const std::array<float, kSineTableSize + 1>& SineTable() {
  static const std::array<float, kSineTableSize + 1> table = [] {
    std::array<float, kSineTableSize + 1> values{};
    for (int i = 0; i <= kSineTableSize; ++i) {
      values[static_cast<std::size_t>(i)] = static_cast<float>(
          std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kSineTableSize));
    }
    return values;
  }();
  return table;
}

// The correction that rounds off a jump of 2 at phase 0 (t in cycles, dt the step).
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// The correction that rounds off a corner where the slope turns by one unit a sample, at a
// distance of t cycles from it (either side).
double PolyBlamp(double t, double dt) {
  const double d = 1.0 - std::abs(t) / dt;
  return d > 0.0 ? d * d * d / 6.0 : 0.0;
}

// Cycles from `corner` to `phase`, the short way round.
double FromCorner(double phase, double corner) {
  double t = phase - corner;
  if (t >= 0.5) {
    t -= 1.0;
  } else if (t < -0.5) {
    t += 1.0;
  }
  return t;
}

}  // namespace

float SineOfCycles(double cycles) {
  // Truncation is floor for the non-negative phases and times a tone passes in, and cheaper.
  const double whole = static_cast<double>(static_cast<std::int64_t>(cycles));
  double wrapped = cycles - whole;
  if (wrapped < 0.0) {
    wrapped += 1.0;
  }
  const double position = wrapped * kSineTableSize;
  const auto index = static_cast<std::size_t>(position);
  const auto fraction = static_cast<float>(position - static_cast<double>(index));
  const auto& table = SineTable();
  return table[index] + (table[index + 1] - table[index]) * fraction;
}

Oscillator::Oscillator(Waveform waveform, float pulseWidth, std::uint32_t seed, double startPhase)
    : waveform_(waveform),
      pulseWidth_(pulseWidth > 0.05F && pulseWidth < 0.95F ? pulseWidth : 0.5F),
      phase_(startPhase - std::floor(startPhase)),
      state_(seed != 0 ? seed : 0x9E3779B9U) {}

float Oscillator::NextRandom() {
  // xorshift32: plenty for noise, and independent of the game's own random source.
  state_ ^= state_ << 13U;
  state_ ^= state_ >> 17U;
  state_ ^= state_ << 5U;
  return static_cast<float>(state_ >> 8U) / static_cast<float>(1U << 24U);
}

float Oscillator::Next(double cycles) {
  const double dt = cycles > 0.0 ? (cycles < 0.5 ? cycles : 0.5) : 1e-9;
  double value = 0.0;
  switch (waveform_) {
    case Waveform::Sine:
      value = SineOfCycles(phase_);
      break;
    case Waveform::Triangle:
      // Its corners rounded as a band-limited one rounds them: the slope turns by 8 a cycle.
      value = 4.0 * std::abs(phase_ - 0.5) - 1.0;
      value += 8.0 * dt *
               (PolyBlamp(FromCorner(phase_, 0.5), dt) - PolyBlamp(phase_, dt) -
                PolyBlamp(phase_ - 1.0, dt));
      break;
    case Waveform::Square: {
      value = phase_ < pulseWidth_ ? 1.0 : -1.0;
      value += PolyBlep(phase_, dt);
      double falling = phase_ - pulseWidth_;
      if (falling < 0.0) {
        falling += 1.0;
      }
      value -= PolyBlep(falling, dt);
      // A pulse other than half-and-half sits off centre; keep it on zero.
      value -= 2.0 * pulseWidth_ - 1.0;
      break;
    }
    case Waveform::Saw:
      value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
      break;
    case Waveform::Noise:
      value = 2.0 * NextRandom() - 1.0;
      break;
  }
  phase_ += dt;  // dt is at most half a cycle, so one wrap is enough
  if (phase_ >= 1.0) {
    phase_ -= 1.0;
  }
  return static_cast<float>(value);
}

}  // namespace skyhop
