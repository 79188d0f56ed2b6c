// The glyph atlas's work for one new glyph: its distance field from coverage rasterised four
// times finer (what every first use of a character costs, and what the warm-ups spread over
// frames). The rasterising itself is measured apart.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "engine/text/DistanceField.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

namespace skyhop {
namespace {

constexpr int kSupersample = 4;  // as the atlas rasterises

struct Glyph {
  UiFont font;
  char32_t codePoint;
};
// A wide capital, a round lowercase letter and a large pictogram.
constexpr Glyph kGlyphs[] = {
    {UiFont::Bold, U'W'}, {UiFont::Regular, U'o'}, {UiFont::Icons, 0xF091}};

GlyphCoverage Coverage(FontLibrary& fonts, const Glyph& glyph) {
  const Font* font = fonts.Get(glyph.font);
  return font != nullptr ? font->Rasterise(font->GlyphIndex(glyph.codePoint),
                                           GlyphAtlas::kPixelsPerEm * kSupersample)
                         : GlyphCoverage{};
}

void BM_GlyphDistanceField(benchmark::State& state) {
  FontLibrary fonts;
  const GlyphCoverage coverage = Coverage(fonts, kGlyphs[state.range(0)]);
  if (coverage.width == 0) {
    state.SkipWithError("the font is not installed");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeDistanceField(coverage, kSupersample, GlyphAtlas::kSpread));
  }
}
BENCHMARK(BM_GlyphDistanceField)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// As the browser makes it: both distance transforms on the one thread.
void BM_GlyphDistanceFieldOnOneThread(benchmark::State& state) {
  FontLibrary fonts;
  const GlyphCoverage coverage = Coverage(fonts, kGlyphs[state.range(0)]);
  if (coverage.width == 0) {
    state.SkipWithError("the font is not installed");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeDistanceField(coverage, kSupersample, GlyphAtlas::kSpread, false));
  }
}
BENCHMARK(BM_GlyphDistanceFieldOnOneThread)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_GlyphRasterise(benchmark::State& state) {
  FontLibrary fonts;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Coverage(fonts, kGlyphs[state.range(0)]));
  }
}
BENCHMARK(BM_GlyphRasterise)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skyhop
