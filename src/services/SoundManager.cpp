#include "services/SoundManager.h"

namespace skyhop {

void SoundManager::PlayMusic(const std::string& track, float /*fadeSeconds*/) {
  currentMusic_ = track;
}

void SoundManager::ResumeMusic(float /*fadeSeconds*/) {}

void SoundManager::PlaySound(const std::shared_ptr<const AudioClip>& clip) {
  if (clip == nullptr) {
    return;
  }
  // The clips and their source come with the sound service's own set-up.
}

}  // namespace skyhop
