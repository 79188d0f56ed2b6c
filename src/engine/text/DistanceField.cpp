#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/Font.h"

namespace skyhop {

namespace {
constexpr double kFar = 1e20;

// Squared distance to the nearest source along one line (Felzenszwalb and Huttenlocher's
// lower envelope of parabolas): `f` holds 0 at sources and kFar elsewhere, `d` receives the
// result. `v` and `z` are scratch of at least n and n + 1 entries.
void Transform1D(const double* f, double* d, int n, int* v, double* z) {
  const auto crossing = [f](int q, int p) {
    return ((f[q] + q * q) - (f[p] + p * p)) / (2.0 * (q - p));
  };
  int k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<double>::infinity();
  z[1] = std::numeric_limits<double>::infinity();
  for (int q = 1; q < n; ++q) {
    double s = crossing(q, v[k]);
    while (s <= z[k]) {
      --k;
      s = crossing(q, v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = std::numeric_limits<double>::infinity();
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) {
      ++k;
    }
    const int p = v[k];
    d[q] = (q - p) * (q - p) + f[p];
  }
}

// Squared distance of every pixel to the nearest pixel where `source` is true.
std::vector<double> SquaredDistances(const std::vector<bool>& source, int width, int height) {
  std::vector<double> grid(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    grid[i] = source[i] ? 0.0 : kFar;
  }
  const int longest = std::max(width, height);
  std::vector<double> line(static_cast<std::size_t>(longest));
  std::vector<double> out(static_cast<std::size_t>(longest));
  std::vector<int> v(static_cast<std::size_t>(longest));
  std::vector<double> z(static_cast<std::size_t>(longest) + 1);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      line[static_cast<std::size_t>(y)] = grid[static_cast<std::size_t>(y * width + x)];
    }
    Transform1D(line.data(), out.data(), height, v.data(), z.data());
    for (int y = 0; y < height; ++y) {
      grid[static_cast<std::size_t>(y * width + x)] = out[static_cast<std::size_t>(y)];
    }
  }
  for (int y = 0; y < height; ++y) {
    double* row = &grid[static_cast<std::size_t>(y * width)];
    std::copy(row, row + width, line.begin());
    Transform1D(line.data(), row, width, v.data(), z.data());
  }
  return grid;
}
}  // namespace

DistanceField MakeDistanceField(const GlyphCoverage& coverage, int supersample, int spread) {
  DistanceField field;
  if (coverage.width <= 0 || coverage.height <= 0 || supersample <= 0 || spread <= 0) {
    return field;
  }
  const int k = supersample;
  // Pad by the spread, then round up so the padded size divides by the supersample factor.
  const int pad = spread * k;
  const int paddedWidth = coverage.width + 2 * pad + (k - coverage.width % k) % k;
  const int paddedHeight = coverage.height + 2 * pad + (k - coverage.height % k) % k;
  std::vector<bool> inside(static_cast<std::size_t>(paddedWidth * paddedHeight), false);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      if (coverage.pixels[static_cast<std::size_t>(y * coverage.width + x)] >= 128) {
        inside[static_cast<std::size_t>((y + pad) * paddedWidth + x + pad)] = true;
      }
    }
  }
  std::vector<bool> outside(inside.size());
  for (std::size_t i = 0; i < inside.size(); ++i) {
    outside[i] = !inside[i];
  }
  const std::vector<double> toInside = SquaredDistances(inside, paddedWidth, paddedHeight);
  const std::vector<double> toOutside = SquaredDistances(outside, paddedWidth, paddedHeight);

  field.width = paddedWidth / k;
  field.height = paddedHeight / k;
  field.padLeft = spread;
  field.padTop = spread;
  field.values.resize(static_cast<std::size_t>(field.width * field.height));
  const double samples = k * k;
  for (int fy = 0; fy < field.height; ++fy) {
    for (int fx = 0; fx < field.width; ++fx) {
      double sum = 0.0;
      for (int sy = 0; sy < k; ++sy) {
        for (int sx = 0; sx < k; ++sx) {
          const auto i = static_cast<std::size_t>((fy * k + sy) * paddedWidth + fx * k + sx);
          // Pixel centres sit half a pixel inside the edge they measure to.
          sum += inside[i] ? std::sqrt(toOutside[i]) - 0.5 : 0.5 - std::sqrt(toInside[i]);
        }
      }
      const double distance = sum / samples / k;
      const double value = std::clamp(0.5 + distance / (2.0 * spread), 0.0, 1.0);
      field.values[static_cast<std::size_t>(fy * field.width + fx)] =
          static_cast<std::uint8_t>(std::lround(value * 255.0));
    }
  }
  return field;
}

}  // namespace skyhop
