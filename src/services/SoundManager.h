#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace skyhop {

class AudioClip;

// The game's music service. For now it only keeps the track asked for; nothing sounds.
class SoundManager final : public Cloneable<SoundManager> {
 public:
  // Makes `track` the current music (the fade is not applied).
  void PlayMusic(const std::string& track, float fadeSeconds);
  // Does nothing: no music plays, so none is paused.
  void ResumeMusic(float fadeSeconds);
  // The track asked for last; empty before the first.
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
