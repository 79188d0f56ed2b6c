#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>

#include "engine/text/Font.h"

namespace skyhop {

namespace {

// Where two parabolas of a lower envelope cross, as the fraction above / below (below > 0):
// whole numbers compare exactly, where a division would round.
// A pixel's place in a row-major image; the sizes are a glyph's, far inside int.
std::size_t Index(int at) {
  return static_cast<std::size_t>(at);
}

struct Crossing {
  std::int64_t above = 0;
  std::int64_t below = 1;
  [[nodiscard]] bool NotAfter(const Crossing& other) const {
    return above * other.below <= other.above * below;
  }
  [[nodiscard]] bool Before(int q) const { return above < q * below; }
};

// The lower envelope of the parabolas (q - p)^2 + f[p] along one line (Felzenszwalb and
// Huttenlocher): d[q] receives the least of them at q. `v` and `z` are scratch of at least n
// and n + 1 entries.
void LowerEnvelope(const int* f, int* d, int n, int* v, Crossing* z) {
  constexpr std::int64_t kEndless = std::int64_t{1} << 40;
  const auto crossing = [f](int q, int p) {
    const auto square = [](int x) { return std::int64_t{x} * x; };
    return Crossing{(f[q] + square(q)) - (f[p] + square(p)), std::int64_t{2} * (q - p)};
  };
  int k = 0;
  v[0] = 0;
  z[0] = {-kEndless, 1};
  z[1] = {kEndless, 1};
  for (int q = 1; q < n; ++q) {
    Crossing s = crossing(q, v[k]);
    while (s.NotAfter(z[k])) {
      --k;
      s = crossing(q, v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = {kEndless, 1};
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1].Before(q)) {
      ++k;
    }
    const int p = v[k];
    d[q] = (q - p) * (q - p) + f[p];
  }
}

// Squared distances, in fine pixels, of every pixel to the nearest pixel where `source` is
// non-zero, exact up to reach^2 and reported as reach^2 beyond. Down the columns the nearest
// source is looked for above and below, by two sweeps that go row by row over all columns at
// once (so the memory is read in order); along the rows the column distances are general values
// and need the lower envelope.
std::vector<int> SquaredDistances(const std::vector<std::uint8_t>& source, int width, int height,
                                  int reach) {
  const auto columns = static_cast<std::size_t>(width);
  std::vector<int> grid(source.size());
  std::vector<int> rowsAway(columns, reach);  // to the nearest source met so far, at most reach
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * columns;
    for (std::size_t x = 0; x < columns; ++x) {
      int& away = rowsAway[x];
      away = source[row + x] != 0 ? 0 : std::min(away + 1, reach);
      grid[row + x] = away * away;
    }
  }
  std::fill(rowsAway.begin(), rowsAway.end(), reach);
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t row = static_cast<std::size_t>(y) * columns;
    for (std::size_t x = 0; x < columns; ++x) {
      int& away = rowsAway[x];
      away = source[row + x] != 0 ? 0 : std::min(away + 1, reach);
      grid[row + x] = std::min(grid[row + x], away * away);
    }
  }
  std::vector<int> line(columns);
  std::vector<int> nearest(columns);
  std::vector<int> parabolas(columns);
  std::vector<Crossing> crossings(columns + 1);
  for (int y = 0; y < height; ++y) {
    int* row = &grid[static_cast<std::size_t>(y) * columns];
    if (std::all_of(row, row + width, [](int distance) { return distance == 0; })) {
      continue;  // a row of sources only (the margins, seen from outside) is done already
    }
    std::copy(row, row + width, line.begin());
    LowerEnvelope(line.data(), nearest.data(), width, parabolas.data(), crossings.data());
    for (std::size_t x = 0; x < columns; ++x) {
      row[x] = std::min(nearest[x], reach * reach);
    }
  }
  return grid;
}

// How far the distances must be exact for the field to come out as if they were exact
// everywhere: beyond `spread` field pixels the value is clamped, and across one field pixel's
// fine pixels a distance changes by less than the block's diagonal, so a fine pixel farther
// than this makes its whole block saturate either way.
int ExactReach(int supersample, int spread) {
  return spread * supersample + 2 * supersample + 1;
}

// The field's values from the fine pixels' distances.
void FillField(DistanceField& field, const std::vector<std::uint8_t>& inside, int paddedWidth,
               int supersample, int spread, int reach, bool workerThread) {
  const int height = field.height * supersample;
  std::vector<std::uint8_t> outside(inside.size());
  for (std::size_t i = 0; i < inside.size(); ++i) {
    outside[i] = inside[i] != 0 ? 0 : 1;
  }
  // The two transforms share nothing: a second core does one of them, which halves the time
  // the frame that first writes the glyph waits.
  std::future<std::vector<int>> toOutsideLater =
      std::async(workerThread ? std::launch::async : std::launch::deferred,
                 [&] { return SquaredDistances(outside, paddedWidth, height, reach); });
  const std::vector<int> toInside = SquaredDistances(inside, paddedWidth, height, reach);
  const std::vector<int> toOutside = toOutsideLater.get();
  // Every squared distance is a whole number up to reach^2: their roots, once each.
  std::vector<double> roots(static_cast<std::size_t>(reach * reach) + 1);
  for (std::size_t i = 0; i < roots.size(); ++i) {
    roots[i] = std::sqrt(static_cast<double>(i));
  }
  const int k = supersample;
  const double samples = k * k;
  for (int fy = 0; fy < field.height; ++fy) {
    for (int fx = 0; fx < field.width; ++fx) {
      double sum = 0.0;
      for (int sy = 0; sy < k; ++sy) {
        for (int sx = 0; sx < k; ++sx) {
          const std::size_t i = Index((fy * k + sy) * paddedWidth + fx * k + sx);
          // Pixel centres sit half a pixel inside the edge they measure to.
          sum += inside[i] != 0 ? roots[toOutside[i]] - 0.5 : 0.5 - roots[toInside[i]];
        }
      }
      const double distance = sum / samples / k;
      const double value = std::clamp(0.5 + distance / (2.0 * spread), 0.0, 1.0);
      field.values[Index(fy * field.width + fx)] =
          static_cast<std::uint8_t>(std::lround(value * 255.0));
    }
  }
}

}  // namespace

DistanceField MakeDistanceField(const GlyphCoverage& coverage, int supersample, int spread,
                                bool workerThread) {
  DistanceField field;
  if (coverage.width <= 0 || coverage.height <= 0 || supersample <= 0 || spread <= 0) {
    return field;
  }
  const int k = supersample;
  // Pad by the spread, then round up so the padded size divides by the supersample factor.
  const int pad = spread * k;
  const int paddedWidth = coverage.width + 2 * pad + (k - coverage.width % k) % k;
  const int paddedHeight = coverage.height + 2 * pad + (k - coverage.height % k) % k;
  std::vector<std::uint8_t> inside(static_cast<std::size_t>(paddedWidth * paddedHeight), 0);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      if (coverage.pixels[Index(y * coverage.width + x)] >= 128) {
        inside[Index((y + pad) * paddedWidth + x + pad)] = 1;
      }
    }
  }
  field.width = paddedWidth / k;
  field.height = paddedHeight / k;
  field.padLeft = spread;
  field.padTop = spread;
  field.values.resize(Index(field.width * field.height));
  FillField(field, inside, paddedWidth, k, spread, ExactReach(k, spread), workerThread);
  return field;
}

}  // namespace skyhop
