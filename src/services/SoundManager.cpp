#include "services/SoundManager.h"

namespace skyhop {

void SoundManager::PlayMusic(const std::string& track, float /*fadeSeconds*/) {
  currentMusic_ = track;
}

void SoundManager::ResumeMusic(float /*fadeSeconds*/) {}

// The clips arrive with the game's synthesised sounds; until then a request sounds nothing.
void SoundManager::PlaySound(const std::shared_ptr<const AudioClip>& /*clip*/) {}

}  // namespace skyhop
