#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class AudioClip;
class AudioSource;

// The game's sound service. For now it plays the effects it has clips for on its effect source
// and keeps the music track asked for; the music itself is not played yet.
class SoundManager final : public Cloneable<SoundManager> {
 public:
  // Plays every effect, as one-shots that may overlap.
  Ref<AudioSource> soundSource;
  std::shared_ptr<const AudioClip> button;
  std::shared_ptr<const AudioClip> levelCompleted;
  std::shared_ptr<const AudioClip> levelFailed;
  std::shared_ptr<const AudioClip> rewarded;

  // Makes `track` the current music (the fade is not applied).
  void PlayMusic(const std::string& track, float fadeSeconds);
  // Fades the music out over `fadeSeconds` and pauses it.
  void PauseMusic(float fadeSeconds);
  // Resumes the paused music, its volume rising over `fadeSeconds`.
  void ResumeMusic(float fadeSeconds);
  // Fades the music out over `fadeSeconds` and stops it.
  void StopMusic(float fadeSeconds);
  // The track asked for last; empty before the first.
  [[nodiscard]] const std::string& CurrentMusic() const { return currentMusic_; }

  // Plays a one-shot effect on the effect source; a missing clip plays nothing.
  void PlaySound(const std::shared_ptr<const AudioClip>& clip);

  // The effect clips (each may be missing).
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Button() const { return button; }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& LevelCompleted() const {
    return levelCompleted;
  }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& LevelFailed() const { return levelFailed; }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& Rewarded() const { return rewarded; }
  // The pick-up clips (each may be missing).
  [[nodiscard]] const std::shared_ptr<const AudioClip>& CollectCoinItem() const {
    return collectCoinItem_;
  }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& EnableMagnetMode() const {
    return enableMagnetMode_;
  }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& EnableShieldMode() const {
    return enableShieldMode_;
  }

  // The player's effect clips (each may be missing).
  [[nodiscard]] const std::shared_ptr<const AudioClip>& PlayerJumped() const {
    return playerJumped_;
  }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& PlayerLanded() const {
    return playerLanded_;
  }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& PlayerFalled() const {
    return playerFalled_;
  }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& PlayerExploded() const {
    return playerExploded_;
  }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& PlayerBurned() const {
    return playerBurned_;
  }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& PlayerFreezed() const {
    return playerFreezed_;
  }

 private:
  std::shared_ptr<const AudioClip> playerJumped_;
  std::shared_ptr<const AudioClip> playerLanded_;
  std::shared_ptr<const AudioClip> playerFalled_;
  std::shared_ptr<const AudioClip> playerExploded_;
  std::shared_ptr<const AudioClip> playerBurned_;
  std::shared_ptr<const AudioClip> playerFreezed_;
  std::string currentMusic_;
  std::shared_ptr<const AudioClip> collectCoinItem_;
  std::shared_ptr<const AudioClip> enableMagnetMode_;
  std::shared_ptr<const AudioClip> enableShieldMode_;
};

}  // namespace skyhop
