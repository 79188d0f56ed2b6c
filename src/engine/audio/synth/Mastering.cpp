#include "engine/audio/synth/Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skyhop::mastering {

namespace {
// Pole of the high-pass that takes out the slow drift (about 15 Hz at 44.1 kHz).
constexpr float kDcBlockerPole = 0.998F;
}  // namespace

void BlockDrift(std::span<float> samples, DriftState& state) {
  for (float& sample : samples) {
    const float out = sample - state.previousIn + kDcBlockerPole * state.previousOut;
    state.previousIn = sample;
    state.previousOut = out;
    sample = out;
  }
}

void SumCentreOffset(std::span<const float> samples, std::size_t from, std::size_t to, double& sum,
                     double& archSum) {
  const double span = static_cast<double>(samples.size() - 1);
  for (std::size_t i = from; i < to; ++i) {
    sum += samples[i];
    archSum += std::sin(std::numbers::pi * static_cast<double>(i) / span);
  }
}

void RemoveCentreOffset(std::span<float> samples, std::size_t from, std::size_t to, double scale) {
  const double span = static_cast<double>(samples.size() - 1);
  for (std::size_t i = from; i < to; ++i) {
    samples[i] -=
        static_cast<float>(scale * std::sin(std::numbers::pi * static_cast<double>(i) / span));
  }
}

void SumChannel(std::span<const float> samples, std::size_t first, std::size_t stride,
                double& sum) {
  for (std::size_t i = first; i < samples.size(); i += stride) {
    sum += samples[i];
  }
}

void OffsetChannel(std::span<float> samples, std::size_t first, std::size_t stride, float mean) {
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

float Peak(std::span<const float> samples, float peak) {
  for (const float sample : samples) {
    peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

std::optional<float> PeakGain(float peak, float peakDb) {
  if (peak <= 0.0F || !std::isfinite(peak)) {
    return std::nullopt;
  }
  return std::pow(10.0F, peakDb / 20.0F) / peak;
}

void Scale(std::span<float> samples, float gain) {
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
