#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class AudioClip;
class AudioSource;

// Sound effects and music of the game.
class SoundManager final : public Cloneable<SoundManager> {
 public:
  // Plays every effect as overlapping one-shots.
  Ref<AudioSource> soundSource;
  std::shared_ptr<const AudioClip> button;
  std::shared_ptr<const AudioClip> tick;
  std::shared_ptr<const AudioClip> unlock;

  [[nodiscard]] const std::shared_ptr<const AudioClip>& Button() const { return button; }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Tick() const { return tick; }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Unlock() const { return unlock; }

  // Plays `clip` once on the effect source, over whatever already plays.
  void PlaySound(const std::shared_ptr<const AudioClip>& clip);
  // Starts a music track by name, its volume rising over `fadeSeconds`.
  void PlayMusic(const std::string& track, float fadeSeconds);
  // Does nothing: no music plays, so none is paused.
  void ResumeMusic(float fadeSeconds);
  // The track asked for last; empty before the first.
  [[nodiscard]] const std::string& CurrentMusic() const { return currentMusic_; }

 private:
  std::string currentMusic_;
};

}  // namespace skyhop
