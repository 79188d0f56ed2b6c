#pragma once

#include <memory>
#include <optional>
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
  // As Music, but never holds up the frame for a loop still to be made where nothing makes it
  // in the background: empty then (a bank whose reads wait only briefly, or not at all, answers
  // as Music does).
  [[nodiscard]] virtual std::optional<std::shared_ptr<const AudioClip>> TryMusic(
      std::string_view track) const {
    return Music(track);
  }
  // Says which track a scene is about to play, so that a bank that makes its music when asked
  // can start on it (and let the others go) before it is read.
  virtual void Prepare(std::string_view /*track*/) const {}
};

}  // namespace skyhop
