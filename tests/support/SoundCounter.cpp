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
// Every effect a silent nothing but the counted one; no music.
class CountingBank final : public SoundBank {
 public:
  explicit CountingBank(EffectClips effects) : effects_(std::move(effects)) {}
  [[nodiscard]] const EffectClips& Effects() const override { return effects_; }
  [[nodiscard]] std::shared_ptr<const AudioClip> Music(std::string_view) const override {
    return nullptr;
  }

 private:
  EffectClips effects_;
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
  constexpr int kRate = 1000;
  EffectClips effects;
  effects.*counted =
      AudioClip::FromFloat("counted", 1, kRate, std::vector<float>(kRate * 600, 0.0F));
  sound.clips = std::make_shared<CountingBank>(std::move(effects));
}

int SoundCounter::Count() const {
  const AudioSource* source = source_.Get();
  return source != nullptr ? source->OneShotCount() : 0;
}

}  // namespace skyhop::testing_support
