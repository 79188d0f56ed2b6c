#pragma once

#include <string>

#include "engine/core/Component.h"

namespace skyhop {

// Sound effects and music of the game.
class SoundManager final : public Cloneable<SoundManager> {
 public:
  // Starts a music track by name, its volume rising over `fadeSeconds`.
  void PlayMusic(const std::string& track, float fadeSeconds);
  // Resumes the paused music, its volume rising over `fadeSeconds`.
  void ResumeMusic(float fadeSeconds);
  // The track started last; empty before the first.
  [[nodiscard]] const std::string& CurrentMusic() const { return currentMusic_; }

 private:
  std::string currentMusic_;
};

}  // namespace skyhop
