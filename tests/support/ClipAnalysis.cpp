#include "support/ClipAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace skyhop::testing_support {

namespace {
double Db(double level) {
  return level > 0.0 ? 20.0 * std::log10(level) : -200.0;
}
}  // namespace

std::vector<ChannelMeasures> Measure(const AudioClip& clip) {
  const auto samples = clip.Int16Samples();
  const auto channels = static_cast<std::size_t>(clip.Channels());
  const std::size_t frames = samples.size() / channels;
  std::vector<ChannelMeasures> result(channels);
  if (frames < 2) {
    return result;
  }
  for (std::size_t c = 0; c < channels; ++c) {
    auto at = [&](std::size_t frame) { return samples[frame * channels + c] / 32768.0; };
    double peak = 0.0;
    double sum = 0.0;
    double squares = 0.0;
    double step = 0.0;
    int crossings = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      const double x = at(i);
      peak = std::max(peak, std::abs(x));
      sum += x;
      squares += x * x;
      if (i > 0) {
        step = std::max(step, std::abs(x - at(i - 1)));
        crossings += (x < 0.0) != (at(i - 1) < 0.0) ? 1 : 0;
      }
    }
    ChannelMeasures& m = result[c];
    m.peakDb = Db(peak);
    m.mean = sum / static_cast<double>(frames);
    m.rmsDb = Db(std::sqrt(squares / static_cast<double>(frames)));
    m.largestStep = step;
    m.loopStep = std::abs(at(0) - at(frames - 1));
    m.firstSample = at(0);
    m.lastSample = at(frames - 1);
    m.crossingsPerSecond = crossings / clip.Duration();
  }
  return result;
}

namespace {
constexpr std::size_t kBlock = 4096;

// In place, radix 2; `values` is kBlock long.
void Fourier(std::vector<std::complex<double>>& values) {
  const std::size_t n = values.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1U;
    for (; (j & bit) != 0; bit >>= 1U) {
      j ^= bit;
    }
    j ^= bit;
    if (i < j) {
      std::swap(values[i], values[j]);
    }
  }
  for (std::size_t length = 2; length <= n; length <<= 1U) {
    const std::complex<double> turn =
        std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
    for (std::size_t start = 0; start < n; start += length) {
      std::complex<double> w(1.0);
      for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
        const std::complex<double> even = values[start + k];
        const std::complex<double> odd = values[start + k + length / 2] * w;
        values[start + k] = even + odd;
        values[start + k + length / 2] = even - odd;
      }
    }
  }
}
}  // namespace

double EnergyAboveDb(const AudioClip& clip, double hertz) {
  const auto samples = clip.Int16Samples();
  const auto channels = static_cast<std::size_t>(clip.Channels());
  const std::size_t frames = samples.size() / channels;
  const auto firstHigh = static_cast<std::size_t>(
      std::ceil(hertz * static_cast<double>(kBlock) / static_cast<double>(clip.SampleRate())));
  double all = 0.0;
  double high = 0.0;
  std::vector<std::complex<double>> block(kBlock);
  // Half-overlapping blocks; a clip shorter than one is padded with silence.
  for (std::size_t start = 0; start == 0 || start + kBlock <= frames; start += kBlock / 2) {
    for (std::size_t i = 0; i < kBlock; ++i) {
      double mixed = 0.0;
      if (start + i < frames) {
        for (std::size_t c = 0; c < channels; ++c) {
          mixed += samples[(start + i) * channels + c] / 32768.0;
        }
      }
      const double window =
          0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kBlock);
      block[i] = mixed * window;
    }
    Fourier(block);
    for (std::size_t k = 1; k <= kBlock / 2; ++k) {
      const double power = std::norm(block[k]);
      all += power;
      high += k >= firstHigh ? power : 0.0;
    }
  }
  return all > 0.0 && high > 0.0 ? 10.0 * std::log10(high / all) : -200.0;
}

}  // namespace skyhop::testing_support
