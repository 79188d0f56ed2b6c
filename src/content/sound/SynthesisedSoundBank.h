#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/synth/MusicRecipe.h"
#include "engine/audio/synth/MusicSynthesis.h"
#include "engine/audio/synth/SoundRecipe.h"
#include "engine/audio/synth/SoundSynthesis.h"
#include "engine/core/WorkerThreads.h"
#include "services/SoundBank.h"

namespace skyhop {

struct GameData;

// The game's sounds, synthesised from the recipes of the data files on a worker thread. The
// effects are made once Begin() is called (or at the first read), so they take neither time
// nor memory from the start-up before the first frame is on screen, which plays no sound. A
// track is made only when a scene asks for it (Prepare ahead, or the read itself), a section
// at a time, and the bank keeps only the last track asked for: a level hears one, and the
// others' samples would only sit in memory. A read waits only for the clip it asks for.
// Destroying the bank abandons what is not made yet.
//
// Without a worker thread the same clips are made on the main thread: once begun, Pump makes
// the effects and then the track asked for a small piece at a time (a stretch of a tone, of an
// echo or of a mastering pass) while the frame's slice of time lasts, and a read makes at once what
// it needs and is not made yet; TryMusic does not, so a level can start its music late rather
// than hold a frame for it.
class SynthesisedSoundBank final : public SoundBank {
 public:
  explicit SynthesisedSoundBank(const GameData& data, bool workerThread = kWorkerThreadsBuilt);
  ~SynthesisedSoundBank() override;
  SynthesisedSoundBank(const SynthesisedSoundBank&) = delete;
  SynthesisedSoundBank& operator=(const SynthesisedSoundBank&) = delete;

  // Lets the worker start on the effects; once is enough, more do nothing.
  void Begin() const;
  // Without a worker thread, once begun: makes the next pieces until `slice` has passed, at
  // least one; does nothing otherwise. True while something asked for is left to make.
  bool Pump(std::chrono::steady_clock::duration slice) const;
  [[nodiscard]] const EffectClips& Effects() const override;
  [[nodiscard]] std::shared_ptr<const AudioClip> Music(std::string_view track) const override;
  // With a worker, as Music (the worker is well ahead of any level start); without one, empty
  // until Pump has made the track, which this asks for.
  [[nodiscard]] std::optional<std::shared_ptr<const AudioClip>> TryMusic(
      std::string_view track) const override;
  void Prepare(std::string_view track) const override;
  // Every track name the bank can make.
  [[nodiscard]] std::vector<std::string> TrackNames() const;
  // How many tracks have been synthesised so far, counting one made again.
  [[nodiscard]] int TracksMade() const;
  // Without a worker: how many pieces reads have made themselves, not finding them made by
  // Pump. Each is time some frame spent beyond its slice.
  [[nodiscard]] int PiecesMadeByReads() const { return piecesMadeByReads_; }

 private:
  struct Track {
    MusicRecipe recipe;
    std::shared_ptr<const AudioClip> clip;
    std::exception_ptr failure;
  };
  // The worker's work, kept for the main thread when there is none.
  struct Pending {
    std::vector<SoundRecipe> sounds;
    std::promise<EffectClips> effects;
    EffectClips made;
    std::size_t next = 0;                  // the next effect
    std::optional<SoundSynthesis> effect;  // the next effect, on its way
    bool failed = false;                   // an effect threw: the rest of the effects are not made
    std::optional<MusicSynthesis> synthesis;
    std::size_t making = 0;  // the track `synthesis` makes
  };
  // Asks for track `index` and lets the others go; with the lock held.
  void Want(std::size_t index) const;
  void Work(const std::shared_future<void>& begun, const std::vector<SoundRecipe>& sounds,
            std::promise<EffectClips> effects);
  // Without a worker: whether track `index` is made (or failed); with the lock held.
  [[nodiscard]] bool Ready(std::size_t index) const;
  // Without a worker: makes the next effect, or the next piece of the track asked for; false
  // when nothing asked for is left.
  bool Step() const;

  std::shared_future<EffectClips> effects_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  mutable std::vector<Track> tracks_;
  mutable std::optional<std::size_t> wanted_;  // the last track asked for
  mutable std::optional<std::size_t> making_;
  mutable int made_ = 0;
  mutable int piecesMadeByReads_ = 0;  // main thread only: there is no worker
  std::atomic<bool> abandoned_{false};
  mutable std::promise<void> begin_;
  mutable std::once_flag begun_;
  mutable std::atomic<bool> started_{false};
  mutable std::unique_ptr<Pending> pending_;  // null with a worker
  std::thread worker_;                        // last: it starts once everything above exists
};

}  // namespace skyhop
