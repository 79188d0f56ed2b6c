/*
 * Makes the effect clips and the last track asked for along one of two routes, chosen in the
 * constructor. With a worker, Work waits for Begin, makes the effects, fulfils their promise and
 * then sleeps on changed_ until Want names a track that is not made. Without one, Pending holds
 * the same work and Step advances it piece by piece, driven by Pump or by a read. On both routes
 * the effects come before any track, clips and wanted_ change under mutex_, and an exception from
 * synthesis is kept and rethrown to the reader.
 */
#include "content/sound/SynthesisedSoundBank.h"

#include <utility>

#include "content/art/EffectSlots.h"
#include "content/data/GameData.h"
#include "engine/audio/synth/SoundSynthesiser.h"
#include "engine/core/ThreadPriority.h"

namespace skyhop {

SynthesisedSoundBank::SynthesisedSoundBank(const GameData& data, bool workerThread) {
  for (const MusicRecipe& recipe : data.music) {
    tracks_.push_back({recipe, nullptr, nullptr});
  }
  std::promise<EffectClips> effects;
  // The future has to be taken before the promise is moved to the worker or to Pending.
  effects_ = effects.get_future().share();
  if (!workerThread) {
    pending_ = std::make_unique<Pending>();
    pending_->sounds = data.sounds;
    pending_->effects = std::move(effects);
    // Step fulfils the promise when it finishes the last effect, which never happens with no
    // effects, so without this Effects() would wait forever.
    if (data.sounds.empty()) {
      pending_->effects.set_value({});
    }
    return;
  }
  // std::thread copies the sounds and the constructor has copied the music recipes, so the worker
  // does not depend on `data` outliving the constructor.
  worker_ = std::thread(&SynthesisedSoundBank::Work, this, begin_.get_future().share(), data.sounds,
                        std::move(effects));
}

SynthesisedSoundBank::~SynthesisedSoundBank() {
  {
    // The flag is set under the lock so that the worker cannot test it, find it false and then
    // miss the notification before it sleeps.
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
  }
  changed_.notify_all();
  // A worker that was never begun still waits on begin_, and the join would hang without this. As
  // abandoned_ is already set, that worker leaves before its first effect.
  Begin();
  if (worker_.joinable()) {
    worker_.join();
  }
}

void SynthesisedSoundBank::Begin() const {
  // A promise can be fulfilled only once and a second set_value would throw, while Begin is called
  // by every read.
  std::call_once(begun_, [this] {
    started_ = true;
    begin_.set_value();
  });
}

bool SynthesisedSoundBank::Pump(std::chrono::steady_clock::duration slice) const {
  // Before Begin this still answers true, as work is left, but makes nothing.
  if (pending_ == nullptr || !started_) {
    return pending_ != nullptr;
  }
  const auto until = std::chrono::steady_clock::now() + slice;
  bool left = Step();
  // The clock is read only between pieces, so a call may overrun the slice by up to one piece.
  while (left && std::chrono::steady_clock::now() < until) {
    left = Step();
  }
  return left;
}

bool SynthesisedSoundBank::Ready(std::size_t index) const {
  // A failed track counts as ready, so it is not tried again until Want has let it go for another
  // track.
  return tracks_[index].clip != nullptr || tracks_[index].failure != nullptr;
}

bool SynthesisedSoundBank::Step() const {
  Pending& work = *pending_;
  const std::size_t sounds = work.sounds.size();
  if (work.next < sounds) {
    if (!work.failed) {
      try {
        const SoundRecipe& sound = work.sounds[work.next];
        if (!work.effect) {
          work.effect.emplace(sound);
        }
        // The effect stays in Pending between calls, so the next Step resumes it where this one
        // stopped.
        if (work.effect->StepPiece()) {
          return true;
        }
        // Finds the member of EffectClips by the sound's name; a sound with no slot matches
        // nothing and its clip is dropped.
        for (const auto& [name, slot] : kEffectSlots) {
          if (name == sound.name) {
            work.made.*slot = work.effect->Clip();
          }
        }
        work.effect.reset();
      } catch (...) {
        work.effect.reset();
        work.failed = true;
        // The promise is now used up, which is why the set_value below is skipped after a failure.
        // The remaining effects are passed over one per call, so `next` still reaches the end and
        // the loop in Effects() stops.
        work.effects.set_exception(std::current_exception());
      }
    }
    if (++work.next == sounds && !work.failed) {
      work.effects.set_value(std::move(work.made));
    }
    // True even after the last effect, because only the next call looks at whether a track is
    // wanted.
    return true;
  }
  const std::lock_guard lock(mutex_);
  if (!wanted_ || Ready(*wanted_)) {
    return false;
  }
  // A track asked for while another was being made replaces it: only the last one is kept.
  if (!work.synthesis || work.making != *wanted_) {
    // Discards the pieces of the track under way; asking for that track again later starts it from
    // its first piece.
    work.synthesis.emplace(tracks_[*wanted_].recipe);
    work.making = *wanted_;
  }
  try {
    if (work.synthesis->StepPiece()) {
      return true;
    }
    tracks_[work.making].clip = work.synthesis->Clip();
  } catch (...) {
    tracks_[work.making].failure = std::current_exception();
  }
  work.synthesis.reset();
  ++made_;
  return false;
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
  // The lock is held at the top of each round and given up only while waiting or synthesising, so
  // Want can change wanted_ in the middle of a track.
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
  // Only the bank's own reference is dropped, so a caller still holding a clip keeps it alive.
  // Track `index` itself is left alone, so asking again for a finished track makes nothing new.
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
  // Stops as soon as the effects are done, without going on to a track that may be wanted.
  while (pending_ != nullptr && pending_->next < pending_->sounds.size()) {
    Step();
    ++piecesMadeByReads_;
  }
  // Blocks until the worker has made the effects, and rethrows if one of them failed.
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
    if (pending_ != nullptr && !Ready(i)) {
      // As the worker would: the effects first, then the track.
      lock.unlock();
      bool left = true;
      while (left) {
        left = Step();
        ++piecesMadeByReads_;
      }
      lock.lock();
    }
    // Without a worker the loop above has made the track, so this returns at once; with one, this
    // is where the read waits.
    changed_.wait(lock, [this, i] {
      return abandoned_ || tracks_[i].clip != nullptr || tracks_[i].failure != nullptr;
    });
    if (tracks_[i].failure != nullptr) {
      std::rethrow_exception(tracks_[i].failure);
    }
    return tracks_[i].clip;
  }
  // An unknown name leaves wanted_ and the clips already made untouched.
  return nullptr;
}

std::optional<std::shared_ptr<const AudioClip>> SynthesisedSoundBank::TryMusic(
    std::string_view track) const {
  if (pending_ == nullptr) {
    return Music(track);
  }
  Begin();
  const std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    if (tracks_[i].recipe.name != track) {
      continue;
    }
    Want(i);
    if (!Ready(i)) {
      // Not made yet, unlike the null pointer below, which is a value and means that no track has
      // this name.
      return std::nullopt;
    }
    if (tracks_[i].failure != nullptr) {
      std::rethrow_exception(tracks_[i].failure);
    }
    return tracks_[i].clip;
  }
  return nullptr;
}

void SynthesisedSoundBank::Prepare(std::string_view track) const {
  // Does not call Begin, so before that only the wish is noted and nothing is made.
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
