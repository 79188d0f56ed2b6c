#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth/ToneSpec.h"

namespace skyhop {

// Repeats of the whole sound, each `feedback` times the one before, `delay` seconds apart.
struct EchoSpec {
  float delay = 0.0F;     // seconds; 0 for no echo
  float feedback = 0.0F;  // 0 to below 1
  float mix = 0.0F;       // level of the first repeat
};

// A sound effect: layers mixed together, an optional echo, brought to a peak level.
struct SoundSpec {
  std::string name;
  std::vector<ToneSpec> tones;
  EchoSpec echo;
  float peakDb = -1.5F;  // the finished clip's peak, in dB below full scale
};

}  // namespace skyhop
