#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth/ToneRecipe.h"

namespace skyhop {

// Repeats of the whole sound, each `feedback` times the one before, `delay` seconds apart.
struct EchoSettings {
  float delay = 0.0F;     // seconds; 0 for no echo
  float feedback = 0.0F;  // 0 to below 1
  float mix = 0.0F;       // level of the first repeat
};

// A sound effect: layers mixed together, an optional echo, brought to a peak level.
struct SoundRecipe {
  std::string name;
  std::vector<ToneRecipe> tones;
  EchoSettings echo;
  float peakDb = -1.5F;  // the finished clip's peak, in dB below full scale
};

}  // namespace skyhop
