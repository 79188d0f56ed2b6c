#pragma once

#include <memory>

namespace skyhop {

class FontLibrary;
class GlyphAtlas;

// The fonts and the one distance-field glyph atlas that every text on screen draws from: the
// UI's labels and the world-space text of the 3D scene, so a glyph is rasterised once for both.
class TextSystem {
 public:
  TextSystem();
  ~TextSystem();
  TextSystem(const TextSystem&) = delete;
  TextSystem& operator=(const TextSystem&) = delete;

  [[nodiscard]] FontLibrary& Fonts() { return *fonts_; }
  [[nodiscard]] GlyphAtlas& Glyphs() { return *glyphs_; }

 private:
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<GlyphAtlas> glyphs_;
};

}  // namespace skyhop
