#pragma once

#include <cstddef>
#include <vector>

namespace skyhop {
class AudioClip;
}  // namespace skyhop

namespace skyhop::testing_support {

// What a sound designer reads off a clip, measured on its 16-bit samples as stored, one channel
// at a time (lay out an arranged clip first to measure it as heard).
struct ChannelMeasures {
  double peakDb = 0.0;  // the loudest sample, in dB below full scale
  double mean = 0.0;    // the offset from zero, in full-scale units
  double rmsDb = 0.0;
  double largestStep = 0.0;  // the largest jump between two neighbouring samples
  double loopStep = 0.0;     // the jump from the last sample back to the first
  double firstSample = 0.0;
  double lastSample = 0.0;
  double crossingsPerSecond = 0.0;  // zero crossings, a rough measure of brightness
};

std::vector<ChannelMeasures> Measure(const AudioClip& clip);

// The share of the clip's energy (its channels mixed) at and above `hertz`, in dB: -20 is a
// hundredth. Averaged over Hann-windowed blocks, so a block's edges add no treble of their own.
double EnergyAboveDb(const AudioClip& clip, double hertz);

}  // namespace skyhop::testing_support
