#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

namespace skyhop {

// The rounded font the game's text uses (Debian's fonts-comfortaa).
[[nodiscard]] std::filesystem::path DefaultFontFile();

// Glyphs of one font at one pixel size, drawn on demand into a single-channel image (row 0 at
// the top) that a renderer uploads as a texture whenever Revision() changes. CPU only: world
// text and the UI share it.
class WorldGlyphAtlas {
 public:
  // Where one glyph sits in the image and how it stands on the baseline, in pixels (y up).
  struct Glyph {
    glm::ivec2 atlasPosition{0};  // top-left corner in the image
    glm::ivec2 size{0};
    glm::vec2 bearing{0.0F};  // from the pen position to the bitmap's bottom-left corner
    float advance = 0.0F;
  };

  static constexpr int kAtlasSize = 1024;

  // Opens `fontFile` at `pixelHeight`; null after one error line when it cannot be read.
  static std::unique_ptr<WorldGlyphAtlas> Load(const std::filesystem::path& fontFile,
                                               int pixelHeight);
  ~WorldGlyphAtlas();
  WorldGlyphAtlas(const WorldGlyphAtlas&) = delete;
  WorldGlyphAtlas& operator=(const WorldGlyphAtlas&) = delete;

  // The glyph for a character (drawn now if new); the font's replacement glyph when it has no
  // such character; null only when the image is full.
  const Glyph* Find(char32_t character);

  [[nodiscard]] int PixelHeight() const { return pixelHeight_; }
  [[nodiscard]] float Ascender() const { return ascender_; }
  [[nodiscard]] float Descender() const { return descender_; }  // negative: below the baseline
  [[nodiscard]] float LineHeight() const { return lineHeight_; }
  [[nodiscard]] int Width() const { return kAtlasSize; }
  [[nodiscard]] int Height() const { return kAtlasSize; }
  [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Grows whenever Pixels() changed.
  [[nodiscard]] std::uint64_t Revision() const { return revision_; }

 private:
  struct Face;
  WorldGlyphAtlas(std::unique_ptr<Face> face, int pixelHeight);
  const Glyph* Rasterize(char32_t character);

  std::unique_ptr<Face> face_;
  int pixelHeight_;
  float ascender_ = 0.0F;
  float descender_ = 0.0F;
  float lineHeight_ = 0.0F;
  std::vector<std::uint8_t> pixels_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  glm::ivec2 shelfCursor_{1, 1};  // next free spot on the current shelf
  int shelfHeight_ = 0;
  bool full_ = false;
  std::uint64_t revision_ = 1;
};

}  // namespace skyhop
