/*
 * Fits a picture of a given aspect into a framebuffer by keeping one side full and shrinking and
 * centring the other.
 */
#include "engine/video/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace skyhop {

PixelRect FitLetterbox(int framebufferWidth, int framebufferHeight, double pictureAspect) {
  PixelRect full{0, 0, std::max(framebufferWidth, 0), std::max(framebufferHeight, 0)};
  // Written as a negated comparison so that NaN is caught too.
  if (!(pictureAspect > 0.0) || !std::isfinite(pictureAspect) || full.width == 0 ||
      full.height == 0) {
    return full;
  }
  const double screenAspect = static_cast<double>(full.width) / full.height;
  PixelRect fitted = full;
  // A 1000x1000 framebuffer with aspect 2.0 gives height 500 and y 250; the clamp keeps at least
  // one row.
  if (pictureAspect > screenAspect) {
    // Wider than the screen: full width, bars above and below.
    fitted.height =
        std::clamp(static_cast<int>(std::lround(full.width / pictureAspect)), 1, full.height);
    fitted.y = (full.height - fitted.height) / 2;
  } else {
    fitted.width =
        std::clamp(static_cast<int>(std::lround(full.height * pictureAspect)), 1, full.width);
    fitted.x = (full.width - fitted.width) / 2;
  }
  return fitted;
}

}  // namespace skyhop
