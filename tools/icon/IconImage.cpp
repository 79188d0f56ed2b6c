#include "IconImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace skyhop::icon {

namespace {

// The rounded square's margin and corner radius, as parts of the icon's size: the margin keeps
// the picture from touching its neighbours in a menu.
constexpr double kMargin = 1.0 / 32.0;
constexpr double kCornerRadius = 0.2;

std::size_t Offset(const FrameImage& image, int x, int y) {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
          static_cast<std::size_t>(x)) *
         4;
}

// How much of pixel (x, y) the rounded square covers, 0..1, smoothed over one pixel.
double Coverage(int x, int y, int size) {
  const double half = size * (0.5 - kMargin);
  const double radius = size * kCornerRadius;
  const double centre = size * 0.5;
  const double dx = std::max(std::abs(x + 0.5 - centre) - (half - radius), 0.0);
  const double dy = std::max(std::abs(y + 0.5 - centre) - (half - radius), 0.0);
  const double outside = std::hypot(dx, dy) - radius;
  return std::clamp(0.5 - outside, 0.0, 1.0);
}

// The average colour of the source area under icon pixel (x, y), weighting partly covered
// source pixels by how much of them lies inside.
std::array<double, 3> AreaAverage(const FrameImage& render, int x, int y, int size) {
  const double step = static_cast<double>(render.width) / size;
  const double left = x * step;
  const double top = y * step;
  std::array<double, 3> sum{};
  double weight = 0.0;
  for (int sy = static_cast<int>(top); sy < static_cast<int>(std::ceil(top + step)); ++sy) {
    const double wy = std::min(sy + 1.0, top + step) - std::max<double>(sy, top);
    for (int sx = static_cast<int>(left); sx < static_cast<int>(std::ceil(left + step)); ++sx) {
      const double w = wy * (std::min(sx + 1.0, left + step) - std::max<double>(sx, left));
      const std::size_t at =
          Offset(render, std::min(sx, render.width - 1), std::min(sy, render.height - 1));
      for (std::size_t c = 0; c < 3; ++c) {
        sum.at(c) += w * render.rgba[at + c];
      }
      weight += w;
    }
  }
  for (double& channel : sum) {
    channel /= weight;
  }
  return sum;
}

}  // namespace

FrameImage MakeIcon(const FrameImage& render, int size, IconShape shape) {
  FrameImage icon;
  icon.width = size;
  icon.height = size;
  icon.rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::array<double, 3> colour = AreaAverage(render, x, y, size);
      const std::size_t at = Offset(icon, x, y);
      for (std::size_t c = 0; c < 3; ++c) {
        icon.rgba[at + c] = static_cast<std::uint8_t>(std::lround(colour.at(c)));
      }
      const double coverage = shape == IconShape::FullSquare ? 1.0 : Coverage(x, y, size);
      icon.rgba[at + 3] = static_cast<std::uint8_t>(std::lround(255.0 * coverage));
    }
  }
  return icon;
}

}  // namespace skyhop::icon
