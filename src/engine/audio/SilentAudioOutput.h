#pragma once

#include "engine/audio/AudioOutput.h"

namespace skyhop {

// The output of headless and muted runs, and of machines without a sound device: it takes
// every order and plays nothing.
class SilentAudioOutput final : public AudioOutput {
 public:
  explicit SilentAudioOutput(int voices) : voices_(voices) {}

  [[nodiscard]] bool IsSilent() const override { return true; }
  [[nodiscard]] int VoiceCount() const override { return voices_; }
  void Start(int /*voice*/, const std::shared_ptr<const AudioClip>& /*clip*/, bool /*loop*/,
             float /*gain*/) override {}
  void Pause(int /*voice*/) override {}
  void Resume(int /*voice*/) override {}
  void Stop(int /*voice*/) override {}
  void SetGain(int /*voice*/, float /*gain*/) override {}
  void SetLoop(int /*voice*/, bool /*loop*/) override {}
  [[nodiscard]] bool IsSounding(int /*voice*/) const override { return false; }

 private:
  int voices_;
};

}  // namespace skyhop
