#include "content/sound/SynthesisedSoundBank.h"

#include <utility>

#include "content/art/EffectSlots.h"
#include "content/data/GameData.h"
#include "engine/audio/synth/MusicSynthesis.h"
#include "engine/audio/synth/SoundSynthesiser.h"
#include "engine/core/ThreadPriority.h"

namespace skyhop {

SynthesisedSoundBank::SynthesisedSoundBank(const GameData& data) {
  for (const MusicRecipe& recipe : data.music) {
    tracks_.push_back({recipe, nullptr, nullptr});
  }
  std::promise<EffectClips> effects;
  effects_ = effects.get_future().share();
  worker_ = std::thread(&SynthesisedSoundBank::Work, this, begin_.get_future().share(), data.sounds,
                        std::move(effects));
}

SynthesisedSoundBank::~SynthesisedSoundBank() {
  {
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
  }
  changed_.notify_all();
  Begin();
  worker_.join();
}

void SynthesisedSoundBank::Begin() const {
  std::call_once(begun_, [this] { begin_.set_value(); });
}

void SynthesisedSoundBank::Work(const std::shared_future<void>& begun,
                                const std::vector<SoundRecipe>& sounds,
                                std::promise<EffectClips> effects) {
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
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] {
      return abandoned_ ||
             (wanted_ && tracks_[*wanted_].clip == nullptr && tracks_[*wanted_].failure == nullptr);
    });
    if (abandoned_) {
      return;
    }
    const std::size_t index = *wanted_;
    making_ = index;
    MusicSynthesis synthesis(tracks_[index].recipe);
    lock.unlock();
    std::exception_ptr failure;
    try {
      while (synthesis.Step(&abandoned_)) {
      }
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    making_.reset();
    ++made_;
    // A track asked for after this one began replaces it.
    if (wanted_ == index) {
      tracks_[index].clip = synthesis.Clip();
      tracks_[index].failure = failure;
    }
    changed_.notify_all();
  }
}

void SynthesisedSoundBank::Want(std::size_t index) const {
  wanted_ = index;
  for (std::size_t other = 0; other < tracks_.size(); ++other) {
    if (other != index) {
      tracks_[other].clip = nullptr;
      tracks_[other].failure = nullptr;
    }
  }
  changed_.notify_all();
}

const EffectClips& SynthesisedSoundBank::Effects() const {
  Begin();
  return effects_.get();
}

std::shared_ptr<const AudioClip> SynthesisedSoundBank::Music(std::string_view track) const {
  Begin();
  std::unique_lock lock(mutex_);
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    if (tracks_[i].recipe.name != track) {
      continue;
    }
    Want(i);
    changed_.wait(lock, [this, i] {
      return abandoned_ || tracks_[i].clip != nullptr || tracks_[i].failure != nullptr;
    });
    if (tracks_[i].failure != nullptr) {
      std::rethrow_exception(tracks_[i].failure);
    }
    return tracks_[i].clip;
  }
  return nullptr;
}

void SynthesisedSoundBank::Prepare(std::string_view track) const {
  const std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    if (tracks_[i].recipe.name == track) {
      Want(i);
    }
  }
}

std::vector<std::string> SynthesisedSoundBank::TrackNames() const {
  std::vector<std::string> names;
  for (const Track& entry : tracks_) {
    names.push_back(entry.recipe.name);
  }
  return names;
}

int SynthesisedSoundBank::TracksMade() const {
  const std::lock_guard lock(mutex_);
  return made_;
}

}  // namespace skyhop
