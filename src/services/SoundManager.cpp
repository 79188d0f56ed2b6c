#include "services/SoundManager.h"

#include "engine/audio/AudioSource.h"

namespace skyhop {

void SoundManager::PlaySound(const std::shared_ptr<const AudioClip>& clip) {
  if (AudioSource* source = soundSource.Get(); source != nullptr && clip != nullptr) {
    source->PlayOneShot(clip);
  }
}

void SoundManager::PlayMusic(const std::string& track, float /*fadeSeconds*/) {
  currentMusic_ = track;
}

void SoundManager::ResumeMusic(float /*fadeSeconds*/) {}

}  // namespace skyhop
