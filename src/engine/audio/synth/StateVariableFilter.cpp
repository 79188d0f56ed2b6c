#include "engine/audio/synth/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skyhop {

void StateVariableFilter::Tune(float cutoff, float resonance) {
  const float nyquistSafe = 0.45F * static_cast<float>(kSynthSampleRate);
  const float frequency = std::clamp(cutoff, 10.0F, nyquistSafe);
  const float g =
      std::tan(std::numbers::pi_v<float> * frequency / static_cast<float>(kSynthSampleRate));
  k_ = 1.0F / std::max(resonance, 0.1F);
  a1_ = 1.0F / (1.0F + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float StateVariableFilter::Process(float input) {
  const float v3 = input - state2_;
  const float v1 = a1_ * state1_ + a2_ * v3;
  const float v2 = state2_ + a2_ * state1_ + a3_ * v3;
  state1_ = 2.0F * v1 - state1_;
  state2_ = 2.0F * v2 - state2_;
  switch (kind_) {
    case FilterKind::LowPass:
      return v2;
    case FilterKind::HighPass:
      return input - k_ * v1 - v2;
    case FilterKind::BandPass:
      return k_ * v1;  // unit gain at the centre, whatever the Q
    case FilterKind::None:
      break;
  }
  return input;
}

}  // namespace skyhop
