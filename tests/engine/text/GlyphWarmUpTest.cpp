#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphWarmUp.h"
#include "engine/text/TextSystem.h"

namespace skyhop {
namespace {

TEST(GlyphWarmUpTest, RasterisesAtMostItsShareEachFrameUntilTheListIsInTheAtlas) {
  Engine engine{EngineConfig{}};
  auto& warmUp = engine.CreateObject("Warm-up").AddComponent<GlyphWarmUp>();
  warmUp.glyphsPerFrame = 2;
  // Four new entries: A, B, the space (blank, but kept) and C; the second A is known already.
  warmUp.listGlyphs = {{UiFont::Bold, U"AB A"}, {UiFont::Regular, U"C"}};
  const GlyphAtlas& atlas = engine.Text().Glyphs();
  const std::size_t before = atlas.GlyphCount();

  std::vector<std::size_t> added;
  for (int frame = 0; frame < 4; ++frame) {
    engine.RunFrame();
    added.push_back(atlas.GlyphCount() - before);
  }

  EXPECT_EQ(added, (std::vector<std::size_t>{2, 4, 4, 4}));
  EXPECT_TRUE(warmUp.IsDone());
}

}  // namespace
}  // namespace skyhop
