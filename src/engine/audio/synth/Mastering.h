#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace skyhop::mastering {

// The last steps every synthesised clip goes through, so that each one is ready to ship: no
// offset from zero, no click at its edges, a known peak, and 16-bit samples.

// Takes the slow drift out of a one-shot (mono): a gentle high-pass below hearing.
void BlockDrift(std::span<float> samples);
// Takes out what offset is left, in the shape of a sine arch, so the ends stay where they are.
void CentreOnZero(std::span<float> samples);
// Takes out the offset of one channel of a loop (every `stride`-th sample from `first`); a
// constant shift keeps the loop seamless.
void RemoveLoopDcOffset(std::span<float> samples, std::size_t first, std::size_t stride);
// Fades the first `fadeIn` and the last `fadeOut` samples (mono).
void FadeEdges(std::span<float> samples, std::size_t fadeIn, std::size_t fadeOut);
// Scales so the largest magnitude sits at `peakDb` below full scale; silence stays silent.
void NormalisePeak(std::span<float> samples, float peakDb);
// Rounds to 16-bit samples.
std::vector<std::int16_t> ToInt16(std::span<const float> samples);

}  // namespace skyhop::mastering
