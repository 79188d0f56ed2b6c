#pragma once

namespace skyhop {

// A rectangle of framebuffer pixels, from the bottom-left corner as GL counts them.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The largest centred rectangle of the given width/height aspect that fits the framebuffer; the
// rest of it becomes bars. A picture without a usable aspect fills the framebuffer.
PixelRect FitLetterbox(int framebufferWidth, int framebufferHeight, double pictureAspect);

}  // namespace skyhop
