#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "services/EffectClips.h"

namespace skyhop {
class AudioClip;
class AudioSource;
class Engine;
}  // namespace skyhop

namespace skyhop::testing_support {

// Counts how often the sound service plays one of its effect clips from now on: the service's
// effect source becomes a fresh one, the counted clip a long silent one (so no play runs out
// during a test) and the other effects silent nothings.
class SoundCounter {
 public:
  using ClipField = std::shared_ptr<const AudioClip> EffectClips::*;

  SoundCounter(Engine& engine, ClipField counted);
  [[nodiscard]] int Count() const;

 private:
  Ref<AudioSource> source_;
};

}  // namespace skyhop::testing_support
