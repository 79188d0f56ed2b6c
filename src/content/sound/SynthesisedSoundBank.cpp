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

SynthesisedSoundBank::SynthesisedSoundBank(const GameData& data, bool workerThread) {
  std::vector<MusicRecipe> music = InOrderOfUse(data);
  std::promise<EffectClips> effects;
  effects_ = effects.get_future().share();
  std::vector<std::promise<std::shared_ptr<const AudioClip>>> tracks(music.size());
  for (std::size_t i = 0; i < music.size(); ++i) {
    music_.emplace_back(music[i].name, tracks[i].get_future().share());
  }
  if (!workerThread) {
    pending_ = std::make_unique<Pending>();
    pending_->sounds = data.sounds;
    pending_->music = std::move(music);
    pending_->effects = std::move(effects);
    pending_->tracks = std::move(tracks);
    if (data.sounds.empty()) {
      pending_->effects.set_value({});
    }
    return;
  }
  worker_ = std::thread(&SynthesisedSoundBank::Work, this, begin_.get_future().share(), data.sounds,
                        std::move(music), std::move(effects), std::move(tracks));
}

SynthesisedSoundBank::~SynthesisedSoundBank() {
  abandoned_ = true;
  Begin();
  if (worker_.joinable()) {
    worker_.join();
  }
}

void SynthesisedSoundBank::Begin() const {
  std::call_once(begun_, [this] {
    started_ = true;
    begin_.set_value();
  });
}

bool SynthesisedSoundBank::Pump(std::chrono::steady_clock::duration slice) const {
  if (pending_ == nullptr || !started_) {
    return pending_ != nullptr;
  }
  const auto until = std::chrono::steady_clock::now() + slice;
  bool left = Step();
  while (left && std::chrono::steady_clock::now() < until) {
    left = Step();
  }
  return left;
}

bool SynthesisedSoundBank::Step() const {
  Pending& work = *pending_;
  const std::size_t sounds = work.sounds.size();
  if (work.next < sounds) {
    if (!work.failed) {
      try {
        const SoundRecipe& sound = work.sounds[work.next];
        for (const auto& [name, slot] : kEffectSlots) {
          if (name == sound.name) {
            work.made.*slot = SynthesiseSound(sound);
          }
        }
      } catch (...) {
        work.failed = true;
        work.effects.set_exception(std::current_exception());
      }
    }
    if (++work.next == sounds && !work.failed) {
      work.effects.set_value(std::move(work.made));
    }
    return true;
  }
  const std::size_t track = work.next - sounds;
  if (track >= work.music.size()) {
    return false;
  }
  try {
    if (!work.track) {
      work.track.emplace(std::move(work.music[track]));
    }
    if (work.track->Step()) {
      return true;
    }
    work.tracks[track].set_value(work.track->Clip());
  } catch (...) {
    work.tracks[track].set_exception(std::current_exception());
  }
  work.track.reset();
  ++work.next;
  return work.next - sounds < work.music.size();
}

void SynthesisedSoundBank::Work(
    const std::shared_future<void>& begun, const std::vector<SoundRecipe>& sounds,
    std::vector<MusicRecipe> music, std::promise<EffectClips> effects,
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
  while (pending_ != nullptr && pending_->next < pending_->sounds.size()) {
    Step();
  }
  return effects_.get();
}

std::shared_ptr<const AudioClip> SynthesisedSoundBank::Music(std::string_view track) const {
  Begin();
  for (std::size_t i = 0; i < music_.size(); ++i) {
    const auto& [name, clip] = music_[i];
    if (name == track) {
      // The tracks are made in order: the ones before this one first, as the worker would.
      while (pending_ != nullptr && pending_->next <= pending_->sounds.size() + i && Step()) {
      }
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
