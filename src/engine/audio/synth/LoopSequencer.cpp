/*
 * Drives a music synthesis step by step to its finished clip, polling the caller's flag before
 * each step.
 */
#include "engine/audio/synth/LoopSequencer.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/MusicSynthesis.h"
#include "engine/audio/synth/SoundSynthesiser.h"

namespace skyhop {

namespace {
bool Abandoned(const std::atomic<bool>* abandon) {
  // Relaxed order is enough: the flag is only polled, and no other data is read on the strength of
  // it.
  return abandon != nullptr && abandon->load(std::memory_order_relaxed);
}
}  // namespace

std::size_t MusicFrameCount(const MusicRecipe& music) {
  // Rounded because the cast alone truncates: 99.9999 frames would become 99, not 100.
  return static_cast<std::size_t>(
      std::round(music.totalSteps * music.SecondsPerStep() * kSynthSampleRate));
}

std::shared_ptr<const AudioClip> SynthesiseMusic(const MusicRecipe& music,
                                                 const std::atomic<bool>* abandon) {
  MusicSynthesis synthesis(music);
  while (!Abandoned(abandon) && synthesis.Step()) {
  }
  // Read again, so a flag raised during the last step still gives null.
  return Abandoned(abandon) ? nullptr : synthesis.Clip();
}

}  // namespace skyhop
