#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace skyhop {

class SynthesisedSoundBank;

// Lets the sound bank's worker start once the first frame is on screen: nothing sounds before
// then, and the start-up has the machine to itself.
class SynthesisStart final : public Cloneable<SynthesisStart> {
 public:
  std::shared_ptr<const SynthesisedSoundBank> bank;

 protected:
  void Start() override;

 private:
  Routine CRBeginAfterFirstFrame();
};

}  // namespace skyhop
