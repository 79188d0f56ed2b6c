#pragma once

#include <string>

#include "engine/core/Component.h"

namespace skyhop {

// The game's music service. For now it only keeps the track asked for; nothing sounds.
class SoundManager final : public Cloneable<SoundManager> {
 public:
  // Makes `track` the current music (the fade is not applied).
  void PlayMusic(const std::string& track, float fadeSeconds);
  // Does nothing: no music plays, so none is paused.
  void ResumeMusic(float fadeSeconds);
  // The track asked for last; empty before the first.
  [[nodiscard]] const std::string& CurrentMusic() const { return currentMusic_; }

 private:
  std::string currentMusic_;
};

}  // namespace skyhop
