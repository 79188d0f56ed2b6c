#pragma once

#include <cstddef>
#include <span>

#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/StateVariableFilter.h"
#include "engine/audio/synth/ToneRecipe.h"
#include "engine/audio/synth/ToneRenderer.h"

namespace skyhop {

// One tone's samples (as RenderTone makes them) a stretch at a time, so that a long note can be
// made over several of a frame's slices: the stretches laid end to end are RenderTone's
// samples exactly.
class ToneStream {
 public:
  ToneStream(const ToneRecipe& tone, const ToneContext& context);

  // Samples the whole tone has.
  [[nodiscard]] std::size_t Count() const { return count_; }
  // Samples still to come.
  [[nodiscard]] std::size_t Left() const { return count_ - next_; }
  // Writes the next out.size() samples (at most Left()) into `out`.
  void Render(std::span<float> out);

 private:
  ToneRecipe tone_;
  std::size_t count_;
  std::size_t next_ = 0;
  Oscillator main_;
  Oscillator twin_;
  Oscillator chance_;
  StateVariableFilter filter_;
  bool filtered_;
  float rollOffHz_;
  StateVariableFilter rollOff_;
  double twinRatio_;
  bool hasTwin_;
  float attackSamples_;
  float releaseSamples_;
  double decayStep_;
  double decayLevel_ = 1.0;
  float sustain_;
  float level_;
  int grainLeft_ = 0;
  int grainLength_ = 1;
  float grainLevel_ = 0.0F;
  float grainChance_;
  double glidingPitch_;
  double glideStep_;
};

}  // namespace skyhop
