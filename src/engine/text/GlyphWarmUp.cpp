#include "engine/text/GlyphWarmUp.h"

#include <algorithm>
#include <vector>

#include "engine/core/SystemRegistry.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextSystem.h"

namespace skyhop {

void GlyphWarmUp::Update() {
  TextSystem& text = Systems().Get<TextSystem>();
  GlyphAtlas& atlas = text.Glyphs();
  // This frame's share, made all together.
  std::vector<GlyphRequest> batch;
  while (!IsDone() && batch.size() < static_cast<std::size_t>(glyphsPerFrame)) {
    const Glyphs& entry = listGlyphs[list_];
    const std::u32string& characters = entry.characters;
    const Font* font = text.Fonts().Get(entry.font);
    if (font == nullptr || character_ >= characters.size()) {
      ++list_;
      character_ = 0;
      continue;
    }
    const std::uint32_t glyph = font->GlyphIndex(characters[character_]);
    const bool queued = std::any_of(batch.begin(), batch.end(), [&](const GlyphRequest& request) {
      return request.font == font && request.glyph == glyph;
    });
    if (!queued && !atlas.Has(*font, glyph)) {
      batch.push_back({font, glyph});
    }
    ++character_;
  }
  atlas.Prepare(batch);
}

}  // namespace skyhop
