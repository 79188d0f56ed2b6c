#pragma once

namespace skyhop {

// Which part of the depth range each frame's world is drawn into, and when the depth buffer
// must be cleared. Each frame after a clear takes a slice nearer than all those before it, so
// what earlier frames left in the buffer lies behind everything and hides nothing: the buffer
// needs clearing only when the slices run out. A software rasteriser clears depth by writing
// every pixel, which costs about as much as drawing the whole sky; a GPU clears for free and
// keeps the whole range (one slice).
class DepthSlices {
 public:
  struct Frame {
    bool clear = true;
    float nearDepth = 0.0F;
    float farDepth = 1.0F;
  };

  // `count` slices between clears (at least one).
  explicit DepthSlices(int count);

  // The next frame's slice, in a framebuffer of width × height: a new size has a new buffer,
  // whose contents are not known, so it starts again with a clear.
  Frame Next(int width, int height);

 private:
  int count_;
  int next_ = 0;
  int width_ = -1;
  int height_ = -1;
};

}  // namespace skyhop
