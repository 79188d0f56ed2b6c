#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/synth/MusicRecipe.h"
#include "engine/audio/synth/SoundRecipe.h"
#include "services/SoundBank.h"

namespace skyhop {

struct GameData;

// The game's sounds, synthesised from the recipes of the data files on a worker thread: the
// effects first, then the music in the order the level bands first use it. The worker waits
// for Begin() (or the first read), so that it takes neither time nor memory from the start-up
// before the first frame is on screen, which plays no sound. A read waits only for the clip it
// asks for. Destroying the bank abandons what is not made yet.
class SynthesisedSoundBank final : public SoundBank {
 public:
  explicit SynthesisedSoundBank(const GameData& data);
  ~SynthesisedSoundBank() override;
  SynthesisedSoundBank(const SynthesisedSoundBank&) = delete;
  SynthesisedSoundBank& operator=(const SynthesisedSoundBank&) = delete;

  // Lets the worker start; once is enough, more do nothing.
  void Begin() const;
  [[nodiscard]] const EffectClips& Effects() const override;
  [[nodiscard]] std::shared_ptr<const AudioClip> Music(std::string_view track) const override;
  // Every track name, in the order they are made.
  [[nodiscard]] std::vector<std::string> TrackNames() const;

 private:
  using ClipFuture = std::shared_future<std::shared_ptr<const AudioClip>>;
  void Work(std::shared_future<void> begun, std::vector<SoundRecipe> sounds,
            std::vector<MusicRecipe> music, std::promise<EffectClips> effects,
            std::vector<std::promise<std::shared_ptr<const AudioClip>>> tracks);

  std::shared_future<EffectClips> effects_;
  std::vector<std::pair<std::string, ClipFuture>> music_;
  std::atomic<bool> abandoned_{false};
  mutable std::promise<void> begin_;
  mutable std::once_flag begun_;
  std::thread worker_;  // last: it starts once everything above exists
};

}  // namespace skyhop
