#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace skyhop::mastering {

// The last steps every synthesised clip goes through, so that each one is ready to ship: no
// offset from zero, no click at its edges, a known peak, and 16-bit samples. Each step can be
// taken a stretch of samples at a time, in order, with the same result as all at once.

// What the drift blocker carries from one stretch to the next.
struct DriftState {
  float previousIn = 0.0F;
  float previousOut = 0.0F;
};
// Takes the slow drift out of a one-shot (mono): a gentle high-pass below hearing.
void BlockDrift(std::span<float> samples, DriftState& state);

// What is left of a one-shot's offset is taken out in the shape of a sine arch, so the ends stay
// where they are: the sums of the samples [from, to) of `samples` and of the arch over them are
// added to `sum` and `archSum`, then the arch scaled by sum / archSum is taken out of each.
void SumCentreOffset(std::span<const float> samples, std::size_t from, std::size_t to, double& sum,
                     double& archSum);
void RemoveCentreOffset(std::span<float> samples, std::size_t from, std::size_t to, double scale);

// The offset of one channel of a loop (every `stride`-th sample from `first`): its sum is added
// to `sum`, and `mean` is taken out of each; a constant shift keeps the loop seamless.
void SumChannel(std::span<const float> samples, std::size_t first, std::size_t stride, double& sum);
void OffsetChannel(std::span<float> samples, std::size_t first, std::size_t stride, float mean);

// Fades the first `fadeIn` and the last `fadeOut` samples (mono).
void FadeEdges(std::span<float> samples, std::size_t fadeIn, std::size_t fadeOut);

// The largest magnitude of `samples` and `peak`.
[[nodiscard]] float Peak(std::span<const float> samples, float peak);
// The gain that sets `peak` to `peakDb` below full scale; none for silence.
[[nodiscard]] std::optional<float> PeakGain(float peak, float peakDb);
void Scale(std::span<float> samples, float gain);

// Rounds to 16-bit samples.
std::vector<std::int16_t> ToInt16(std::span<const float> samples);

}  // namespace skyhop::mastering
