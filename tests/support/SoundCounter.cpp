#include "support/SoundCounter.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "services/ServicesManager.h"
#include "services/SoundBank.h"

namespace skyhop::testing_support {

namespace {
// A bank with one effect, and the music of the bank it replaces.
class OneEffectBank final : public SoundBank {
 public:
  OneEffectBank(EffectClips effects, std::shared_ptr<const SoundBank> music)
      : effects_(std::move(effects)), music_(std::move(music)) {}
  [[nodiscard]] const EffectClips& Effects() const override { return effects_; }
  [[nodiscard]] std::shared_ptr<const AudioClip> Music(std::string_view track) const override {
    return music_ != nullptr ? music_->Music(track) : nullptr;
  }

 private:
  EffectClips effects_;
  std::shared_ptr<const SoundBank> music_;
};
}  // namespace

SoundCounter::SoundCounter(Engine& engine, ClipField counted) {
  ServicesManager* services = ServicesManager::Instance(engine);
  if (services == nullptr) {
    ADD_FAILURE() << "no services object to count sounds on";
    return;
  }
  SoundManager& sound = services->GetSoundManager();
  GameObject& object = engine.CreateObject("CountedSounds", &services->Owner());
  source_ = object.AddComponent<AudioSource>();
  sound.soundSource = source_;
  EffectClips effects;
  constexpr int kRate = 1000;
  effects.*counted =
      AudioClip::FromFloat("counted", 1, kRate, std::vector<float>(kRate * 600, 0.0F));
  sound.clips = std::make_shared<OneEffectBank>(std::move(effects), sound.clips);
}

int SoundCounter::Count() const {
  const AudioSource* source = source_.Get();
  return source != nullptr ? source->OneShotCount() : 0;
}

}  // namespace skyhop::testing_support
