#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace skyhop {

namespace {
// Half a thousandth of a unit of slack, so text measured for a box fits that box.
constexpr float kFitSlack = 5e-4F;

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\r';
}
bool IsBlank(char32_t c) {
  return IsSpace(c) || c == U'\n' || c == U'\u00A0';
}

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Splits into lines at newlines and, when wrapping, where the next glyph would cross the width.
std::vector<Line> BreakLines(std::u32string_view text, const std::vector<float>& advances,
                             const TextStyle& style, float width) {
  std::vector<Line> lines;
  const std::size_t n = text.size();
  std::size_t lineStart = 0;
  std::size_t lastSpace = n;  // none on this line yet
  float x = 0.0F;
  std::size_t i = 0;
  while (i < n) {
    const char32_t c = text[i];
    if (c == U'\n') {
      lines.push_back({lineStart, i});
      lineStart = ++i;
      lastSpace = n;
      x = 0.0F;
      continue;
    }
    const float advance = advances[i];
    if (style.wrap && !IsSpace(c) && i > lineStart && x + advance > width + kFitSlack) {
      if (lastSpace < n && lastSpace >= lineStart) {
        lines.push_back({lineStart, lastSpace});
        lineStart = lastSpace + 1;
      } else {
        lines.push_back({lineStart, i});  // one word wider than the box: break inside it
        lineStart = i;
      }
      while (lineStart < i && IsSpace(text[lineStart])) {
        ++lineStart;
      }
      lastSpace = n;
      x = 0.0F;
      for (std::size_t k = lineStart; k < i; ++k) {
        x += advances[k];
      }
      continue;  // measure glyph i again on the new line
    }
    if (IsSpace(c)) {
      lastSpace = i;
    }
    x += advance;
    ++i;
  }
  lines.push_back({lineStart, n});
  return lines;
}
}  // namespace

TextLayout LayOutText(const Font* font, std::u32string_view text, const TextStyle& style,
                      glm::vec2 box) {
  TextLayout layout;
  if (font == nullptr || text.empty() || style.size <= 0.0F) {
    return layout;
  }
  const float size = style.size;
  std::vector<std::uint32_t> glyphs(text.size());
  std::vector<float> advances(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    glyphs[i] = font->GlyphIndex(text[i]);
    advances[i] = font->Advance(glyphs[i]) * size;
  }
  const std::vector<Line> lines = BreakLines(text, advances, style, box.x);

  const float lineStep = font->LineHeight() * size * style.lineSpacing;
  const float ascent = font->Ascender() * size;
  const float blockHeight =
      ascent - font->Descender() * size + lineStep * static_cast<float>(lines.size() - 1);
  float blockTop = box.y;
  if (style.verticalAlign == TextVerticalAlign::Middle) {
    blockTop = (box.y + blockHeight) * 0.5F;
  } else if (style.verticalAlign == TextVerticalAlign::Bottom) {
    blockTop = blockHeight;
  }

  float widest = 0.0F;
  std::vector<PlacedGlyph> placed;
  for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
    Line line = lines[lineIndex];
    while (line.end > line.begin && IsSpace(text[line.end - 1])) {
      --line.end;
    }
    // Pen positions from the line's start, with kerning inside the line only.
    placed.clear();
    float pen = 0.0F;
    std::uint32_t previous = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      pen += font->Kerning(previous, glyphs[i]) * size;
      if (!IsBlank(text[i])) {
        placed.push_back({glyphs[i], {pen, 0.0F}});
      }
      pen += advances[i];
      previous = glyphs[i];
    }
    widest = std::max(widest, pen);
    float left = 0.0F;
    if (style.align == TextAlign::Center) {
      left = (box.x - pen) * 0.5F;
    } else if (style.align == TextAlign::Right) {
      left = box.x - pen;
    }
    const float baseline = blockTop - ascent - lineStep * static_cast<float>(lineIndex);
    for (PlacedGlyph& glyph : placed) {
      glyph.pen += glm::vec2(left, baseline);
      layout.glyphs.push_back(glyph);
    }
  }
  layout.size = {widest, blockHeight};
  layout.lineCount = static_cast<int>(lines.size());
  return layout;
}

}  // namespace skyhop
