#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestClips.h"
#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"
#include "services/CoinManager.h"
#include "services/SoundBank.h"
#include "services/SoundManager.h"

namespace skyhop::testing_support {

// Headless frames of a length the test chooses.
class SteppedBackend final : public Backend {
 public:
  double step = 1.0 / 60.0;
  [[nodiscard]] bool IsHeadless() const override { return true; }
  bool PumpEvents(Pointer& /*input*/, Keyboard& /*keys*/) override { return true; }
  double NextFrameDelta(int /*targetFrameRate*/) override { return step; }
};

// Short tones in place of the synthesised sounds: one effect clip for every role, and one
// music track.
class ToneBank final : public SoundBank {
 public:
  static constexpr std::string_view kTrack = "music_test";
  ToneBank() {
    const auto effect = testing_audio::Tone(0.2);
    for (auto* slot : {&effects_.button, &effects_.rewarded, &effects_.tick, &effects_.unlock,
                       &effects_.levelCompleted, &effects_.levelFailed}) {
      *slot = effect;
    }
    music_ = testing_audio::Tone(2.0);
  }
  [[nodiscard]] const EffectClips& Effects() const override { return effects_; }
  [[nodiscard]] std::shared_ptr<const AudioClip> Music(std::string_view track) const override {
    return track == kTrack ? music_ : nullptr;
  }

 private:
  EffectClips effects_;
  std::shared_ptr<const AudioClip> music_;
};

// A headless engine with frames of `step` seconds and a sound service and coin bank wired as
// the game wires them, over tone clips. The store is in memory unless a folder is given.
class ServicesRig {
 public:
  explicit ServicesRig(double step = 1.0 / 60.0, std::filesystem::path dataDir = {}) {
    auto backend = std::make_unique<SteppedBackend>();
    backend->step = step;
    backend_ = backend.get();
    EngineConfig config;
    config.dataDir = std::move(dataDir);
    engine_ = std::make_unique<Engine>(config, std::move(backend));
  }

  // Builds the services; their start (which reads the stored settings) is the next frame.
  void Build() {
    GameObject& services = engine_->CreateObject("Services");
    sound_ = &services.AddComponent<SoundManager>();
    sound_->soundSource =
        engine_->CreateObject("SoundSource", &services).AddComponent<AudioSource>();
    sound_->musicSource =
        engine_->CreateObject("MusicSource", &services).AddComponent<AudioSource>();
    sound_->clips = std::make_shared<ToneBank>();
    coins_ = &services.AddComponent<CoinManager>();
    coins_->soundManager = *sound_;
  }

  void SetStep(double step) { backend_->step = step; }
  void RunFrame() { engine_->RunFrame(); }
  [[nodiscard]] Engine& GetEngine() { return *engine_; }
  [[nodiscard]] SoundManager& Sound() { return *sound_; }
  [[nodiscard]] CoinManager& Coins() { return *coins_; }
  [[nodiscard]] AudioSource& Music() { return *sound_->musicSource; }
  [[nodiscard]] AudioSource& Effects() { return *sound_->soundSource; }
  [[nodiscard]] std::shared_ptr<const AudioClip> Track() const {
    return sound_->MusicClip(ToneBank::kTrack);
  }

 private:
  SteppedBackend* backend_ = nullptr;  // owned by the engine
  std::unique_ptr<Engine> engine_;
  SoundManager* sound_ = nullptr;
  CoinManager* coins_ = nullptr;
};

}  // namespace skyhop::testing_support
