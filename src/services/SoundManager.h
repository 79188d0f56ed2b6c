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
  // Plays every effect, as one-shots that may overlap.
  Ref<AudioSource> soundSource;
  std::shared_ptr<const AudioClip> button;
  std::shared_ptr<const AudioClip> levelCompleted;
  std::shared_ptr<const AudioClip> levelFailed;
  std::shared_ptr<const AudioClip> rewarded;

  [[nodiscard]] const std::shared_ptr<const AudioClip>& Button() const { return button; }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& LevelCompleted() const {
    return levelCompleted;
  }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& LevelFailed() const { return levelFailed; }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Rewarded() const { return rewarded; }

  // Plays a clip once on the effect source, over anything already playing.
  void PlaySound(std::shared_ptr<const AudioClip> clip);
  // Starts a music track by name, its volume rising over `fadeSeconds`.
  void PlayMusic(const std::string& track, float fadeSeconds);
  // Fades the music out over `fadeSeconds` and pauses it.
  void PauseMusic(float fadeSeconds);
  // Resumes the paused music, its volume rising over `fadeSeconds`.
  void ResumeMusic(float fadeSeconds);
  // Fades the music out over `fadeSeconds` and stops it.
  void StopMusic(float fadeSeconds);
  // The track started last; empty before the first.
  [[nodiscard]] const std::string& CurrentMusic() const { return currentMusic_; }

 private:
  std::string currentMusic_;
};

}  // namespace skyhop
