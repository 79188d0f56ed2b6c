#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/SoundBank.h"

namespace skyhop {

struct GameData;

// The game's sounds for a run that has no sound output (headless, --mute, no device): every
// clip as long as the synthesised one would be, so that whatever waits on a sound waits just as
// long, and none of them synthesised, since nobody would hear them.
class UnheardSoundBank final : public SoundBank {
 public:
  explicit UnheardSoundBank(const GameData& data);

  [[nodiscard]] const EffectClips& Effects() const override { return effects_; }
  [[nodiscard]] std::shared_ptr<const AudioClip> Music(std::string_view track) const override;

 private:
  EffectClips effects_;
  std::vector<std::pair<std::string, std::shared_ptr<const AudioClip>>> music_;
};

}  // namespace skyhop
