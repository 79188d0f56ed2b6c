#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/synth/MusicRecipe.h"
#include "engine/audio/synth/MusicSynthesis.h"
#include "engine/audio/synth/SoundRecipe.h"
#include "engine/core/WorkerThreads.h"
#include "services/SoundBank.h"

namespace skyhop {

struct GameData;

// The game's sounds, synthesised from the recipes of the data files on a worker thread: the
// effects first, then the music in the order the level bands first use it. The worker waits
// for Begin() (or the first read), so that it takes neither time nor memory from the start-up
// before the first frame is on screen, which plays no sound. A read waits only for the clip it
// asks for. Destroying the bank abandons what is not made yet.
//
// Without a worker thread the same clips, in the same order, are made on the main thread: once
// begun, Pump makes them one at a time while the frame's slice of time lasts, and a read makes
// at once what it needs and is not made yet.
class SynthesisedSoundBank final : public SoundBank {
 public:
  explicit SynthesisedSoundBank(const GameData& data, bool workerThread = kWorkerThreadsBuilt);
  ~SynthesisedSoundBank() override;
  SynthesisedSoundBank(const SynthesisedSoundBank&) = delete;
  SynthesisedSoundBank& operator=(const SynthesisedSoundBank&) = delete;

  // Lets the worker start; once is enough, more do nothing.
  void Begin() const;
  // Without a worker thread, once begun: makes the next clips until `slice` has passed, at least
  // one; does nothing otherwise. True while clips are left to make.
  bool Pump(std::chrono::steady_clock::duration slice) const;
  [[nodiscard]] const EffectClips& Effects() const override;
  [[nodiscard]] std::shared_ptr<const AudioClip> Music(std::string_view track) const override;
  // Every track name, in the order they are made.
  [[nodiscard]] std::vector<std::string> TrackNames() const;

 private:
  using ClipFuture = std::shared_future<std::shared_ptr<const AudioClip>>;
  void Work(const std::shared_future<void>& begun, const std::vector<SoundRecipe>& sounds,
            std::vector<MusicRecipe> music, std::promise<EffectClips> effects,
            std::vector<std::promise<std::shared_ptr<const AudioClip>>> tracks);

  // The worker's work, kept for the main thread when there is none.
  struct Pending {
    std::vector<SoundRecipe> sounds;
    std::vector<MusicRecipe> music;
    std::promise<EffectClips> effects;
    std::vector<std::promise<std::shared_ptr<const AudioClip>>> tracks;
    EffectClips made;
    std::optional<MusicSynthesis> track;  // the one being made, a piece a step
    std::size_t next = 0;                 // effects first, then the tracks
    bool failed = false;                  // an effect threw: the rest of the effects are not made
  };
  // Makes the next effect or piece of a track; false once all are made.
  bool Step() const;

  std::shared_future<EffectClips> effects_;
  std::vector<std::pair<std::string, ClipFuture>> music_;
  std::atomic<bool> abandoned_{false};
  mutable std::promise<void> begin_;
  mutable std::once_flag begun_;
  mutable std::atomic<bool> started_{false};
  mutable std::unique_ptr<Pending> pending_;  // null with a worker
  std::thread worker_;                        // last: it starts once everything above exists
};

}  // namespace skyhop
