#include "services/SoundManager.h"

#include <utility>

#include "engine/audio/AudioSource.h"

namespace skyhop {

void SoundManager::PlaySound(std::shared_ptr<const AudioClip> clip) {
  if (AudioSource* source = soundSource.Get()) {
    source->PlayOneShot(std::move(clip));
  }
}

// The tracks themselves arrive with the game's synthesised music; until then the service keeps
// which track the run asked for.
void SoundManager::PlayMusic(const std::string& track, float /*fadeSeconds*/) {
  currentMusic_ = track;
}

void SoundManager::PauseMusic(float /*fadeSeconds*/) {}

void SoundManager::ResumeMusic(float /*fadeSeconds*/) {}

void SoundManager::StopMusic(float /*fadeSeconds*/) {}

}  // namespace skyhop
