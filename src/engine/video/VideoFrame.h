#pragma once

#include <cstdint>
#include <vector>

namespace skyhop {

// One plane of a decoded picture: 8-bit samples, rows packed top to bottom with no padding.
struct VideoPlane {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> samples;

  [[nodiscard]] std::uint8_t At(int x, int y) const {
    return samples[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)];
  }
};

// A decoded picture in Y'CbCr (BT.601, video range), cropped to the visible picture. The chroma
// planes are smaller than the luma plane when the clip subsamples colour.
struct VideoFrame {
  std::int64_t index = -1;  // frame number in the clip; -1 before the first decode
  VideoPlane luma;
  VideoPlane blueDifference;
  VideoPlane redDifference;
};

}  // namespace skyhop
