#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace skyhop {

class AudioClip;

// The game's sound service. For now it only keeps the music track asked for, and the effect
// clips are empty; nothing sounds.
class SoundManager final : public Cloneable<SoundManager> {
 public:
  // Makes `track` the current music (the fade is not applied).
  void PlayMusic(const std::string& track, float fadeSeconds);
  // Does nothing: no music plays, so none is paused.
  void ResumeMusic(float fadeSeconds);
  // The track asked for last; empty before the first.
  [[nodiscard]] const std::string& CurrentMusic() const { return currentMusic_; }

  // Plays a one-shot effect; a missing clip plays nothing.
  void PlaySound(const std::shared_ptr<const AudioClip>& clip);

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
