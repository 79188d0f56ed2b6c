#include "support/ClipAnalysis.h"

#include <algorithm>
#include <cmath>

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
  const std::size_t frames = clip.FrameCount();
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

}  // namespace skyhop::testing_support
