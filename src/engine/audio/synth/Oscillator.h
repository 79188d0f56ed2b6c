#pragma once

#include <cstdint>

#include "engine/audio/synth/ToneRecipe.h"

namespace skyhop {

// A band-limited oscillator: sine, triangle with its corners rounded (PolyBLAMP), and square
// and saw with their edges smoothed (PolyBLEP) so that high notes do not fold back into harsh
// whistles; or white noise from its
// own seeded generator, so a sound is the same every time it is made.
class Oscillator {
 public:
  Oscillator(Waveform waveform, float pulseWidth, std::uint32_t seed, double startPhase = 0.0);

  // The next sample, in [-1, 1], after moving on by `cycles` (frequency / sample rate).
  float Next(double cycles);
  // The noise generator's next value in [0, 1), for callers that need chance too.
  float NextRandom();

 private:
  Waveform waveform_;
  float pulseWidth_;
  double phase_;
  std::uint32_t state_;
};

// sin(2 pi x) for x in cycles, from a table: a tone needs many and little precision.
float SineOfCycles(double cycles);

}  // namespace skyhop
