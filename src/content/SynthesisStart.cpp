/*
 * Waits one frame after Start, then calls Begin on the sound bank if one is set.
 */
#include "content/SynthesisStart.h"

#include "content/SynthesisedSoundBank.h"

namespace skyhop {

void SynthesisStart::Start() {
  (void)StartRoutine(CRBeginAfterFirstFrame());
}

Routine SynthesisStart::CRBeginAfterFirstFrame() {
  co_await NextFrame();
  if (bank != nullptr) {
    bank->Begin();
  }
}

}  // namespace skyhop
