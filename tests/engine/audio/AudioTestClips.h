#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace skyhop::testing_audio {

// A mono 16-bit tone lasting `seconds` at 12 kHz.
inline std::shared_ptr<const AudioClip> Tone(double seconds) {
  constexpr int kRate = 12000;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(seconds * kRate)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / kRate;
    samples[i] = static_cast<std::int16_t>(std::lround(8000.0 * std::sin(phase)));
  }
  return AudioClip::FromInt16("tone", 1, kRate, std::move(samples));
}

}  // namespace skyhop::testing_audio
