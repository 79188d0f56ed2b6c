#pragma once

#include <memory>
#include <string_view>

#include "services/EffectClips.h"

namespace skyhop {

class AudioClip;

// Where the sound service takes its clips from. The game's are synthesised in the background
// at start-up, so each read waits for what it asks for if that is not made yet.
class SoundBank {
 public:
  virtual ~SoundBank() = default;

  // The fifteen effects.
  [[nodiscard]] virtual const EffectClips& Effects() const = 0;
  // The music loop of a track name; null for a name the bank does not have.
  [[nodiscard]] virtual std::shared_ptr<const AudioClip> Music(std::string_view track) const = 0;
};

}  // namespace skyhop
