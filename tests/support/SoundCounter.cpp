#include "support/SoundCounter.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "services/ServicesManager.h"

namespace skyhop::testing_support {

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
  for (ClipField field : {&SoundManager::button, &SoundManager::levelCompleted,
                          &SoundManager::levelFailed, &SoundManager::rewarded}) {
    sound.*field = nullptr;
  }
  constexpr int kRate = 1000;
  sound.*counted = AudioClip::FromFloat("counted", 1, kRate, std::vector<float>(kRate * 600, 0.0F));
}

int SoundCounter::Count() const {
  const AudioSource* source = source_.Get();
  return source != nullptr ? source->OneShotCount() : 0;
}

}  // namespace skyhop::testing_support
