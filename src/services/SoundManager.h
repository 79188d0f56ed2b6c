#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace skyhop {

class AudioClip;

// Sound effects and music of the game.
class SoundManager final : public Cloneable<SoundManager> {
 public:
  // Starts a music track by name, its volume rising over `fadeSeconds`.
  void PlayMusic(const std::string& track, float fadeSeconds);
  // Resumes the paused music, its volume rising over `fadeSeconds`.
  void ResumeMusic(float fadeSeconds);
  // The track started last; empty before the first.
  [[nodiscard]] const std::string& CurrentMusic() const { return currentMusic_; }

  // Plays `clip` once, over whatever else is sounding.
  void PlaySound(const std::shared_ptr<const AudioClip>& clip);
  [[nodiscard]] const std::shared_ptr<const AudioClip>& CollectCoinItem() const {
    return collectCoinItem_;
  }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& EnableMagnetMode() const {
    return enableMagnetMode_;
  }
  [[nodiscard]] const std::shared_ptr<const AudioClip>& EnableShieldMode() const {
    return enableShieldMode_;
  }

 private:
  std::string currentMusic_;
  std::shared_ptr<const AudioClip> collectCoinItem_;
  std::shared_ptr<const AudioClip> enableMagnetMode_;
  std::shared_ptr<const AudioClip> enableShieldMode_;
};

}  // namespace skyhop
