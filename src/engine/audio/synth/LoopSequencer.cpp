#include "engine/audio/synth/LoopSequencer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Mastering.h"
#include "engine/audio/synth/SoundSynthesiser.h"
#include "engine/audio/synth/ToneRenderer.h"

namespace skyhop {

namespace {

// Passes of the echo round the loop: the second starts from the tail the first left at the
// end, which is what the loop sounds like once it is going.
constexpr int kEchoPasses = 2;

void AddCircular(std::vector<float>& loop, std::size_t offset, const std::vector<float>& samples) {
  const std::size_t size = loop.size();
  std::size_t index = offset % size;
  for (const float sample : samples) {
    loop[index] += sample;
    if (++index == size) {
      index = 0;
    }
  }
}

bool Abandoned(const std::atomic<bool>* abandon) {
  return abandon != nullptr && abandon->load(std::memory_order_relaxed);
}

// The notes of the part that start within steps [firstStep, firstStep + steps), into a loop
// of that section.
void RenderNotes(const MusicPart& part, int firstStep, int steps, double samplesPerStep,
                 double secondsPerStep, std::vector<float>& loop,
                 const std::atomic<bool>* abandon) {
  for (std::size_t n = 0; n < part.notes.size() && !Abandoned(abandon); ++n) {
    const NoteEvent& note = part.notes[n];
    if (note.step < firstStep || note.step >= firstStep + steps) {
      continue;
    }
    const auto noteStart = static_cast<std::size_t>(
        std::max(0.0, std::round((note.step - firstStep) * samplesPerStep)));
    for (std::size_t layer = 0; layer < part.instrument.size(); ++layer) {
      const ToneRecipe& tone = part.instrument[layer];
      ToneContext context;
      context.pitchScale = note.pitch;
      context.noteSeconds = static_cast<float>(note.lengthSteps * secondsPerStep);
      context.velocity = note.velocity * part.gain;
      context.seed = NoiseSeed(part.name, n * 16 + layer);
      const auto toneStart = static_cast<std::size_t>(
          std::max(0.0, std::round(static_cast<double>(tone.start) * kSynthSampleRate)));
      AddCircular(loop, noteStart + toneStart, RenderTone(tone, context));
    }
  }
}

// The part with its echo, round the loop.
void AddEcho(const MusicPart& part, double samplesPerStep, std::vector<float>& loop) {
  const std::size_t size = loop.size();
  const auto delay = static_cast<std::size_t>(std::round(part.echoSteps * samplesPerStep)) % size;
  if (delay == 0 || part.echoMix <= 0.0F) {
    return;
  }
  std::vector<float> line(size, 0.0F);
  for (int pass = 0; pass < kEchoPasses; ++pass) {
    for (std::size_t i = 0; i < size; ++i) {
      line[i] = loop[i] + part.echoFeedback * line[(i + size - delay) % size];
    }
  }
  for (std::size_t i = 0; i < size; ++i) {
    loop[i] += part.echoMix * line[(i + size - delay) % size];
  }
}

}  // namespace

std::size_t SectionFrameCount(const MusicRecipe& music) {
  return static_cast<std::size_t>(
      std::round(music.SectionSteps() * music.SecondsPerStep() * kSynthSampleRate));
}

std::size_t MusicFrameCount(const MusicRecipe& music) {
  return SectionFrameCount(music) * (music.form.empty() ? 1 : music.form.size());
}

std::shared_ptr<const AudioClip> SynthesiseMusic(const MusicRecipe& music,
                                                 const std::atomic<bool>* abandon) {
  const std::size_t frames = SectionFrameCount(music);
  const std::string letters = music.SectionLetters();
  if (frames == 0) {
    return AudioClip::FromInt16(music.name, 2, kSynthSampleRate, {});
  }
  const int steps = music.SectionSteps();
  const double samplesPerStep = static_cast<double>(frames) / steps;
  // The sections one after the other, each a loop of its own.
  std::vector<float> stereo(frames * 2 * letters.size(), 0.0F);
  std::vector<float> part(frames);
  for (std::size_t section = 0; section < letters.size(); ++section) {
    const std::size_t first = section * frames * 2;
    for (const MusicPart& voice : music.parts) {
      std::fill(part.begin(), part.end(), 0.0F);
      RenderNotes(voice, static_cast<int>(section) * steps, steps, samplesPerStep,
                  music.SecondsPerStep(), part, abandon);
      if (Abandoned(abandon)) {
        return nullptr;
      }
      AddEcho(voice, samplesPerStep, part);
      // Equal loudness across the field: cos and sin of the position.
      const float angle =
          (std::clamp(voice.pan, -1.0F, 1.0F) + 1.0F) * std::numbers::pi_v<float> / 4.0F;
      const float left = std::cos(angle) * std::numbers::sqrt2_v<float>;
      const float right = std::sin(angle) * std::numbers::sqrt2_v<float>;
      for (std::size_t i = 0; i < frames; ++i) {
        stereo[first + 2 * i] += left * part[i];
        stereo[first + 2 * i + 1] += right * part[i];
      }
    }
  }
  mastering::RemoveLoopDcOffset(stereo, 0, 2);
  mastering::RemoveLoopDcOffset(stereo, 1, 2);
  mastering::NormalisePeak(stereo, music.peakDb);
  if (music.form.size() <= 1) {
    return AudioClip::FromInt16(music.name, 2, kSynthSampleRate, mastering::ToInt16(stereo));
  }
  std::vector<AudioClip::Stretch> order;
  for (const char letter : music.form.empty() ? letters : music.form) {
    order.push_back({letters.find(letter) * frames, frames});
  }
  return AudioClip::Arranged(music.name, 2, kSynthSampleRate, mastering::ToInt16(stereo),
                             std::move(order));
}

}  // namespace skyhop
