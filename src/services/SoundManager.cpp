#include "services/SoundManager.h"

namespace skyhop {

void SoundManager::PlayMusic(const std::string& track, float /*fadeSeconds*/) {
  currentMusic_ = track;
}

void SoundManager::ResumeMusic(float /*fadeSeconds*/) {}

}  // namespace skyhop
