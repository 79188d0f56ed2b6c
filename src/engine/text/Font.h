#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace skyhop {

// The 8-bit coverage of one glyph, rows top first, placed relative to the pen on the baseline.
struct GlyphCoverage {
  int width = 0;
  int height = 0;
  int left = 0;  // pixels from the pen to the first column
  int top = 0;   // pixels from the baseline up to the first row
  std::vector<std::uint8_t> pixels;
};

// One font file opened with FreeType: code point lookup, metrics in em units (so layout does
// not depend on the pixel size) and coverage rasterising for the glyph atlas.
class Font {
 public:
  // Opens a font file; null, with the reason in `error`, when it cannot be read.
  static std::unique_ptr<Font> Open(const std::filesystem::path& file, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  [[nodiscard]] const std::filesystem::path& File() const { return file_; }
  // Distance from the baseline up to the tallest letters, and down (negative) below it.
  [[nodiscard]] float Ascender() const { return ascender_; }
  [[nodiscard]] float Descender() const { return descender_; }
  // Baseline-to-baseline distance of consecutive lines.
  [[nodiscard]] float LineHeight() const { return lineHeight_; }
  // The glyph for a code point; 0 (the font's missing-glyph box) when the font has none.
  [[nodiscard]] std::uint32_t GlyphIndex(char32_t codePoint) const;
  // How far the pen moves after the glyph, in em.
  [[nodiscard]] float Advance(std::uint32_t glyph) const;
  // Extra pen movement between two glyphs (usually negative), in em.
  [[nodiscard]] float Kerning(std::uint32_t left, std::uint32_t right) const;
  // Unhinted coverage at the given pixels per em (hinting would tie shapes to one size).
  [[nodiscard]] GlyphCoverage Rasterise(std::uint32_t glyph, int pixelsPerEm) const;

 private:
  struct FreeType;
  Font(std::filesystem::path file, std::unique_ptr<FreeType> freeType);

  std::filesystem::path file_;
  std::unique_ptr<FreeType> freeType_;
  float ascender_ = 0.8F;
  float descender_ = -0.2F;
  float lineHeight_ = 1.2F;
  bool hasKerning_ = false;
};

}  // namespace skyhop
