#include "engine/audio/synth/LoopSequencer.h"

#include <cmath>

#include "engine/audio/synth/MusicSynthesis.h"
#include "engine/audio/synth/ToneRecipe.h"

namespace skyhop {

std::size_t SectionFrameCount(const MusicRecipe& music) {
  return static_cast<std::size_t>(
      std::round(music.SectionSteps() * music.SecondsPerStep() * kSynthSampleRate));
}

std::size_t MusicFrameCount(const MusicRecipe& music) {
  return SectionFrameCount(music) * (music.form.empty() ? 1 : music.form.size());
}

std::shared_ptr<const AudioClip> SynthesiseMusic(const MusicRecipe& music,
                                                 const std::atomic<bool>* abandon) {
  MusicSynthesis synthesis(music);
  while (synthesis.Step(abandon)) {
  }
  return synthesis.Clip();
}

}  // namespace skyhop
