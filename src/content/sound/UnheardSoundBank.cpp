/*
 * Stands in for the synthesised sounds with clips that carry a name, a format and a length worked
 * out from the recipe, without synthesising samples. The constructor builds them all at once, so
 * reads wait for nothing.
 */
#include "content/sound/UnheardSoundBank.h"

#include "content/art/EffectSlots.h"
#include "content/data/GameData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/LoopSequencer.h"
#include "engine/audio/synth/SoundSynthesiser.h"

namespace skyhop {

UnheardSoundBank::UnheardSoundBank(const GameData& data) {
  for (const SoundRecipe& sound : data.sounds) {
    for (const auto& [name, slot] : kEffectSlots) {
      if (name == sound.name) {
        // An effect with no recipe of its name keeps the slot's default value.
        effects_.*slot =
            AudioClip::LengthOnly(sound.name, 1, kSynthSampleRate, SoundFrameCount(sound));
      }
    }
  }
  for (const MusicRecipe& track : data.music) {
    music_.emplace_back(
        track.name, AudioClip::LengthOnly(track.name, 2, kSynthSampleRate, MusicFrameCount(track)));
  }
}

// Looks the track up by exact name; an unknown one gives null.
std::shared_ptr<const AudioClip> UnheardSoundBank::Music(std::string_view track) const {
  for (const auto& [name, clip] : music_) {
    if (name == track) {
      return clip;
    }
  }
  return nullptr;
}

}  // namespace skyhop
