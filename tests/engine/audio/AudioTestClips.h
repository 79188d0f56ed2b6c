#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace skyhop::testing_audio {

// A mono 16-bit tone lasting `seconds` at `rate` (12 kHz unless told).
inline std::shared_ptr<const AudioClip> Tone(double seconds, int rate = 12000) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(seconds * rate)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / rate;
    samples[i] = static_cast<std::int16_t>(std::lround(8000.0 * std::sin(phase)));
  }
  return AudioClip::FromInt16("tone", 1, rate, std::move(samples));
}

}  // namespace skyhop::testing_audio
