#pragma once

#include "engine/audio/synth/ToneRecipe.h"

namespace skyhop {

// A resonant two-pole filter (the trapezoidal state-variable form): stays stable while its
// cutoff sweeps, which is what the game's whooshes and bursts do.
class StateVariableFilter {
 public:
  explicit StateVariableFilter(FilterKind kind) : kind_(kind) {}

  // Cutoff in Hz (kept below the Nyquist limit) and Q.
  void Tune(float cutoff, float resonance);
  [[nodiscard]] float Process(float input);

 private:
  FilterKind kind_;
  float k_ = 1.414F;
  float a1_ = 1.0F;
  float a2_ = 0.0F;
  float a3_ = 0.0F;
  float state1_ = 0.0F;
  float state2_ = 0.0F;
};

}  // namespace skyhop
