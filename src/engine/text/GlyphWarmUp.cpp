#include "engine/text/GlyphWarmUp.h"

#include "engine/core/SystemRegistry.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextSystem.h"

namespace skyhop {

void GlyphWarmUp::Update() {
  TextSystem& text = Systems().Get<TextSystem>();
  GlyphAtlas& atlas = text.Glyphs();
  const std::size_t before = atlas.GlyphCount();
  while (!IsDone() && atlas.GlyphCount() - before < static_cast<std::size_t>(glyphsPerFrame)) {
    const Glyphs& entry = listGlyphs[list_];
    const std::u32string& characters = entry.characters;
    const Font* font = text.Fonts().Get(entry.font);
    if (font == nullptr || character_ >= characters.size()) {
      ++list_;
      character_ = 0;
      continue;
    }
    (void)atlas.Find(*font, font->GlyphIndex(characters[character_]));
    ++character_;
  }
}

}  // namespace skyhop
