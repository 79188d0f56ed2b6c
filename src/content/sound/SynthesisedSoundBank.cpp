#include "content/sound/SynthesisedSoundBank.h"

#include <algorithm>

#include "content/art/EffectSlots.h"
#include "content/data/GameData.h"
#include "engine/audio/synth/LoopSequencer.h"
#include "engine/audio/synth/SoundSynthesiser.h"
#include "engine/core/ThreadPriority.h"

namespace skyhop {

namespace {

// The tracks in the order a player meets them: by the first band that names each.
std::vector<MusicRecipe> InOrderOfUse(const GameData& data) {
  std::vector<MusicRecipe> ordered;
  std::vector<MusicRecipe> rest = data.music;
  for (const LevelConfiguration& band : data.levels) {
    const auto found = std::find_if(rest.begin(), rest.end(), [&band](const MusicRecipe& track) {
      return track.name == band.BackgroundMusicClip();
    });
    if (found != rest.end()) {
      ordered.push_back(std::move(*found));
      rest.erase(found);
    }
  }
  std::move(rest.begin(), rest.end(), std::back_inserter(ordered));
  return ordered;
}

}  // namespace

SynthesisedSoundBank::SynthesisedSoundBank(const GameData& data) {
  std::vector<MusicRecipe> music = InOrderOfUse(data);
  std::promise<EffectClips> effects;
  effects_ = effects.get_future().share();
  std::vector<std::promise<std::shared_ptr<const AudioClip>>> tracks(music.size());
  for (std::size_t i = 0; i < music.size(); ++i) {
    music_.emplace_back(music[i].name, tracks[i].get_future().share());
  }
  worker_ = std::thread(&SynthesisedSoundBank::Work, this, begin_.get_future().share(), data.sounds,
                        std::move(music), std::move(effects), std::move(tracks));
}

SynthesisedSoundBank::~SynthesisedSoundBank() {
  abandoned_ = true;
  Begin();
  worker_.join();
}

void SynthesisedSoundBank::Begin() const {
  std::call_once(begun_, [this] { begin_.set_value(); });
}

void SynthesisedSoundBank::Work(
    std::shared_future<void> begun, std::vector<SoundRecipe> sounds, std::vector<MusicRecipe> music,
    std::promise<EffectClips> effects,
    std::vector<std::promise<std::shared_ptr<const AudioClip>>> tracks) {
  LowerThisThreadsPriority();  // seconds of work that no frame waits for
  begun.wait();
  try {
    EffectClips clips;
    for (const SoundRecipe& sound : sounds) {
      if (abandoned_) {
        return;  // nobody is left to read them
      }
      for (const auto& [name, slot] : kEffectSlots) {
        if (name == sound.name) {
          clips.*slot = SynthesiseSound(sound);
        }
      }
    }
    effects.set_value(std::move(clips));
  } catch (...) {
    effects.set_exception(std::current_exception());
  }
  for (std::size_t i = 0; i < music.size() && !abandoned_; ++i) {
    try {
      tracks[i].set_value(SynthesiseMusic(music[i], &abandoned_));
    } catch (...) {
      tracks[i].set_exception(std::current_exception());
    }
  }
}

const EffectClips& SynthesisedSoundBank::Effects() const {
  Begin();
  return effects_.get();
}

std::shared_ptr<const AudioClip> SynthesisedSoundBank::Music(std::string_view track) const {
  Begin();
  for (const auto& [name, clip] : music_) {
    if (name == track) {
      return clip.get();
    }
  }
  return nullptr;
}

std::vector<std::string> SynthesisedSoundBank::TrackNames() const {
  std::vector<std::string> names;
  for (const auto& entry : music_) {
    names.push_back(entry.first);
  }
  return names;
}

}  // namespace skyhop
