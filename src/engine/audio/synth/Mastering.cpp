#include "engine/audio/synth/Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skyhop::mastering {

namespace {
// Pole of the high-pass that takes out the slow drift (about 15 Hz at 44.1 kHz).
constexpr float kDcBlockerPole = 0.998F;
}  // namespace

void BlockDrift(std::span<float> samples) {
  float previousIn = 0.0F;
  float previousOut = 0.0F;
  for (float& sample : samples) {
    const float out = sample - previousIn + kDcBlockerPole * previousOut;
    previousIn = sample;
    previousOut = out;
    sample = out;
  }
}

void CentreOnZero(std::span<float> samples) {
  if (samples.size() < 3) {
    return;
  }
  double sum = 0.0;
  double archSum = 0.0;
  const double span = static_cast<double>(samples.size() - 1);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i];
    archSum += std::sin(std::numbers::pi * static_cast<double>(i) / span);
  }
  const double scale = sum / archSum;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] -=
        static_cast<float>(scale * std::sin(std::numbers::pi * static_cast<double>(i) / span));
  }
}

void RemoveLoopDcOffset(std::span<float> samples, std::size_t first, std::size_t stride) {
  double sum = 0.0;
  std::size_t count = 0;
  for (std::size_t i = first; i < samples.size(); i += stride) {
    sum += samples[i];
    ++count;
  }
  if (count == 0) {
    return;
  }
  const auto mean = static_cast<float>(sum / static_cast<double>(count));
  for (std::size_t i = first; i < samples.size(); i += stride) {
    samples[i] -= mean;
  }
}

void FadeEdges(std::span<float> samples, std::size_t fadeIn, std::size_t fadeOut) {
  const std::size_t size = samples.size();
  fadeIn = std::min(fadeIn, size);
  fadeOut = std::min(fadeOut, size);
  for (std::size_t i = 0; i < fadeIn; ++i) {
    samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    samples[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
  }
}

void NormalisePeak(std::span<float> samples, float peakDb) {
  float peak = 0.0F;
  for (const float sample : samples) {
    peak = std::max(peak, std::abs(sample));
  }
  if (peak <= 0.0F || !std::isfinite(peak)) {
    return;
  }
  const float gain = std::pow(10.0F, peakDb / 20.0F) / peak;
  for (float& sample : samples) {
    sample *= gain;
  }
}

std::vector<std::int16_t> ToInt16(std::span<const float> samples) {
  std::vector<std::int16_t> result;
  result.reserve(samples.size());
  for (const float sample : samples) {
    const float clamped = std::isfinite(sample) ? std::clamp(sample, -1.0F, 1.0F) : 0.0F;
    result.push_back(static_cast<std::int16_t>(std::lround(clamped * 32767.0F)));
  }
  return result;
}

}  // namespace skyhop::mastering
