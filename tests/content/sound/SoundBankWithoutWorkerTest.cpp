#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/art/EffectSlots.h"
#include "content/sound/SynthesisStart.h"
#include "content/sound/SynthesisedSoundBank.h"
#include "engine/audio/AudioClip.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

bool SameSamples(const std::shared_ptr<const AudioClip>& a,
                 const std::shared_ptr<const AudioClip>& b) {
  if (a == nullptr || b == nullptr) {
    return a == b;
  }
  const auto x = a->Int16Samples();
  const auto y = b->Int16Samples();
  return a->Channels() == b->Channels() && std::equal(x.begin(), x.end(), y.begin(), y.end());
}

// The browser's bank makes its clips on the main thread, a frame's slice at a time; they must be
// the desktop worker's, sample for sample.
TEST(SoundBankWithoutWorkerTest, PumpedOnTheMainThreadItMakesTheWorkersClipsExactly) {
  const SynthesisedSoundBank threaded(GameHarness::Data(), true);
  const SynthesisedSoundBank pumped(GameHarness::Data(), false);
  EXPECT_TRUE(pumped.Pump(SynthesisStart::kSlice)) << "nothing is made before Begin";
  pumped.Begin();
  // Each call is one frame's slice; the whole bank takes a few hundred.
  int frames = 1;
  while (pumped.Pump(SynthesisStart::kSlice)) {
    ++frames;
  }
  EXPECT_GT(frames, 1) << "the clips are made over many frames, not in one";
  for (const auto& [name, slot] : kEffectSlots) {
    EXPECT_TRUE(SameSamples(threaded.Effects().*slot, pumped.Effects().*slot)) << name;
  }
  for (const std::string& track : threaded.TrackNames()) {
    EXPECT_TRUE(SameSamples(threaded.Music(track), pumped.Music(track))) << track;
  }
}

TEST(SoundBankWithoutWorkerTest, AReadMakesWhatItAsksForAtOnceAndTheSameClip) {
  const SynthesisedSoundBank threaded(GameHarness::Data(), true);
  const SynthesisedSoundBank unpumped(GameHarness::Data(), false);
  const std::string last = threaded.TrackNames().back();
  EXPECT_TRUE(SameSamples(threaded.Music(last), unpumped.Music(last)));
  EXPECT_TRUE(SameSamples(threaded.Effects().collectCoinItem, unpumped.Effects().collectCoinItem));
}

}  // namespace
}  // namespace skyhop
