#include "content/sound/SynthesisStart.h"

#include "content/sound/SynthesisedSoundBank.h"
#include "engine/core/FramePhases.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

void SynthesisStart::Start() {
  (void)StartRoutine(CRBeginAfterFirstFrame());
}

void SynthesisStart::Update() {
  if (bank != nullptr) {
    const FramePhases::Timer timer(GetEngine().Phases(), FramePhase::Sound);
    (void)bank->Pump(kSlice);
  }
}

Routine SynthesisStart::CRBeginAfterFirstFrame() {
  co_await NextFrame();
  // A scene's first frames carry its GPU programs and uploads: let them go first.
  co_await WaitRealSeconds(kSettleSeconds);
  if (bank != nullptr) {
    bank->Begin();
  }
}

}  // namespace skyhop
