/*
 * Turns UTF-8 into positioned glyph rectangles. Lay decodes the whole string, walks it with a pen
 * that moves right by each advance, and shifts a line into alignment only once its width is known.
 * Looking up glyphs may draw new ones into the atlas, so laying out text can change its revision.
 */
#include "engine/render/WorldTextLayout.h"

#include <algorithm>
#include <string>

#include "engine/render/WorldGlyphAtlas.h"

namespace skyhop {

std::u32string WorldTextLayout::Decode(std::string_view utf8) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
      value = lead;
    } else if ((lead & 0xE0U) == 0xC0U) {
      extra = 1;
      value = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
      extra = 2;
      value = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
      extra = 3;
      value = lead & 0x07U;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is never read past it.
    bool good = i + static_cast<std::size_t>(extra) < utf8.size();
    for (int k = 1; good && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      good = (next & 0xC0U) == 0x80U;
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      value = (value << 6U) | (next & 0x3FU);
    }
    if (!good) {
      out.push_back(kReplacement);
      // Only the lead byte is skipped, so a valid character right after a broken sequence
      // survives.
      ++i;
      continue;
    }
    out.push_back(value);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

TextBlock WorldTextLayout::Lay(WorldGlyphAtlas& atlas, std::string_view utf8,
                               WorldTextAlign align) {
  TextBlock block;
  const std::u32string text = Decode(utf8);
  const float inverseWidth = 1.0F / static_cast<float>(atlas.Width());
  const float inverseHeight = 1.0F / static_cast<float>(atlas.Height());
  float baseline = 0.0F;
  std::size_t lineStart = 0;
  float pen = 0.0F;
  // The pen holds the line's width here: at 80, centring shifts by -40 and the box spans -40 to
  // 40. Moving lineStart on keeps finished lines from shifting again.
  const auto finishLine = [&] {
    const float shift = align == WorldTextAlign::Left     ? 0.0F
                        : align == WorldTextAlign::Center ? -pen * 0.5F
                                                          : -pen;
    for (std::size_t g = lineStart; g < block.glyphs.size(); ++g) {
      block.glyphs[g].min.x += shift;
      block.glyphs[g].max.x += shift;
    }
    block.min.x = std::min(block.min.x, shift);
    block.max.x = std::max(block.max.x, shift + pen);
    lineStart = block.glyphs.size();
  };
  block.min = {0.0F, 0.0F};
  block.max = {0.0F, atlas.Ascender()};
  for (const char32_t character : text) {
    if (character == U'\n') {
      finishLine();
      pen = 0.0F;
      baseline -= atlas.LineHeight();
      continue;
    }
    const WorldGlyphAtlas::Glyph* glyph = atlas.Find(character);
    if (glyph == nullptr) {
      continue;
    }
    if (glyph->size.x > 0 && glyph->size.y > 0) {
      GlyphQuad quad;
      quad.min = {pen + glyph->bearing.x, baseline + glyph->bearing.y};
      quad.max = quad.min + glm::vec2(glyph->size);
      // Image rows run downwards, so the bottom edge has the larger v.
      quad.uvBottomLeft = {
          static_cast<float>(glyph->atlasPosition.x) * inverseWidth,
          static_cast<float>(glyph->atlasPosition.y + glyph->size.y) * inverseHeight};
      quad.uvTopRight = {static_cast<float>(glyph->atlasPosition.x + glyph->size.x) * inverseWidth,
                         static_cast<float>(glyph->atlasPosition.y) * inverseHeight};
      block.glyphs.push_back(quad);
    }
    pen += glyph->advance;
  }
  // The last line has no newline to finish it.
  finishLine();
  block.min.y = baseline + atlas.Descender();
  return block;
}

}  // namespace skyhop
