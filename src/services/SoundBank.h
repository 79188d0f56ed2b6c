#pragma once

#include <memory>
#include <string_view>

#include "services/EffectClips.h"

namespace skyhop {

class AudioClip;

// Where the sound service takes its clips from. The game's are synthesised in the background,
// the music when a scene asks for it, so each read waits for what it asks for if that is not
// made yet.
class SoundBank {
 public:
  virtual ~SoundBank() = default;

  // The fifteen effects.
  [[nodiscard]] virtual const EffectClips& Effects() const = 0;
  // The music loop of a track name; null for a name the bank does not have.
  [[nodiscard]] virtual std::shared_ptr<const AudioClip> Music(std::string_view track) const = 0;
  // Says which track a scene is about to play, so that a bank that makes its music when asked
  // can start on it (and let the others go) before it is read.
  virtual void Prepare(std::string_view /*track*/) const {}
};

}  // namespace skyhop
