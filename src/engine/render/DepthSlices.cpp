#include "engine/render/DepthSlices.h"

#include <algorithm>
#include <cmath>

namespace skyhop {

DepthSlices::DepthSlices(int count) : count_(std::max(count, 1)) {}

DepthSlices::Frame DepthSlices::Next(int width, int height) {
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    next_ = 0;
  }
  Frame frame;
  frame.clear = next_ == 0;
  if (count_ > 1) {
    // Each slice half as deep as the one before, [1/4, 1/2] first: depth is interpolated as a
    // float, whose steps within one such octave are all alike, so every slice keeps 2^23 of
    // them over the world's whole depth, one bit fewer than the unsliced range.
    frame.farDepth = std::ldexp(1.0F, -(next_ + 1));
    frame.nearDepth = frame.farDepth * 0.5F;
  }
  next_ = (next_ + 1) % count_;
  return frame;
}

}  // namespace skyhop
