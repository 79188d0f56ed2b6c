#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace skyhop {

class SynthesisedSoundBank;

// Lets the sound bank's worker start a moment after the first frame is on screen: nothing
// sounds before then (a sound asked for earlier starts it at once), and the start-up has the
// machine and its memory to itself.
class SynthesisStart final : public Cloneable<SynthesisStart> {
 public:
  static constexpr double kSettleSeconds = 0.25;

  std::shared_ptr<const SynthesisedSoundBank> bank;

 protected:
  void Start() override;

 private:
  Routine CRBeginAfterFirstFrame();
};

}  // namespace skyhop
