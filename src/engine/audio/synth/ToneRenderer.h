#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/synth/ToneRecipe.h"

namespace skyhop {

// What a tone is played at: in an effect, pitch multiple 1 and no note length; in music, the
// note's pitch, length and loudness.
struct ToneContext {
  float pitchScale = 1.0F;   // the tone's pitches are multiplied by this
  float noteSeconds = 0.0F;  // stands in for a tone length of 0
  float velocity = 1.0F;
  std::uint32_t seed = 1;  // the noise and crackle of this tone
};

// The samples of one tone from its own start (its `start` is left to the caller), at
// kSynthSampleRate; it begins and ends at silence.
std::vector<float> RenderTone(const ToneRecipe& tone, const ToneContext& context);

// How many samples a tone lasts in a context.
std::size_t ToneSampleCount(const ToneRecipe& tone, const ToneContext& context);

}  // namespace skyhop
