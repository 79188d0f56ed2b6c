#pragma once

#include <chrono>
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
  // Without a worker thread, the time each frame gives the bank's synthesis: with the game's
  // own few milliseconds it keeps the frame well inside 1/60 s. The bank's pieces take a few
  // tenths of a millisecond, so the last one ends a slice soon after this.
  static constexpr std::chrono::microseconds kSlice{2500};

  std::shared_ptr<const SynthesisedSoundBank> bank;

 protected:
  void Start() override;
  void Update() override;
  // Synthesis goes on under the pause.
  [[nodiscard]] bool RunsWhilePaused() const override { return true; }

 private:
  Routine CRBeginAfterFirstFrame();
};

}  // namespace skyhop
