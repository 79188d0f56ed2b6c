#include "engine/audio/synth/ToneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/ToneStream.h"

namespace skyhop {

namespace {
constexpr double kRendererRate = kSynthSampleRate;
}  // namespace

std::size_t ToneSampleCount(const ToneRecipe& tone, const ToneContext& context) {
  const float seconds = tone.length > 0.0F ? tone.length : context.noteSeconds + tone.release;
  return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kRendererRate)));
}

std::vector<float> RenderTone(const ToneRecipe& tone, const ToneContext& context) {
  ToneStream stream(tone, context);
  std::vector<float> samples(stream.Count(), 0.0F);
  stream.Render(samples);
  return samples;
}

}  // namespace skyhop
