#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/WorkerThreads.h"

namespace skyhop {

struct GlyphCoverage;

// A signed distance field of a glyph: 0.5 on the outline, above inside, below outside; the
// value moves by 0.5 over `spread` pixels, so one field serves every drawn size.
struct DistanceField {
  int width = 0;
  int height = 0;
  // Pixels of the field's first column left of the coverage's first column, and rows above.
  int padLeft = 0;
  int padTop = 0;
  std::vector<std::uint8_t> values;  // rows top first
};

// Turns coverage rasterised `supersample` times larger into a field at the final size, with
// `spread` pixels (final size) of margin on every side for outlines and soft edges. With a
// worker thread the two distance transforms run side by side; without, one after the other.
[[nodiscard]] DistanceField MakeDistanceField(const GlyphCoverage& coverage, int supersample,
                                              int spread, bool workerThread = kWorkerThreadsBuilt);

}  // namespace skyhop
