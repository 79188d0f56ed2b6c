/*
 * Rasterises characters with FreeType the first time they are asked for and packs them into one
 * square image. Load opens the font and fixes the size before the constructor reads the metrics.
 * Find answers from the map or hands over to Rasterize, which fills shelves left to right and top
 * to bottom, then raises the revision that tells users of the image to refresh their copy. Glyphs
 * are never evicted.
 */
#include "engine/render/WorldGlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace skyhop {

namespace {
constexpr int kPadding = 2;  // keeps filtered neighbours from bleeding into each other
// FreeType gives these metrics in 1/64 pixel, so 1216 becomes 19.0.
constexpr float kFixed26 = 1.0F / 64.0F;
}  // namespace

std::filesystem::path DefaultFontFile() {
  return "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
}

struct WorldGlyphAtlas::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The face goes before the library, because closing the library also frees its faces. The null
  // checks cover a Load that returned early.
  ~Face() {
    if (face != nullptr) {
      FT_Done_Face(face);
    }
    if (library != nullptr) {
      FT_Done_FreeType(library);
    }
  }
};

std::unique_ptr<WorldGlyphAtlas> WorldGlyphAtlas::Load(const std::filesystem::path& fontFile,
                                                       int pixelHeight) {
  auto face = std::make_unique<Face>();
  if (FT_Init_FreeType(&face->library) != 0) {
    LogError("cannot start the font library; text will not be drawn");
    return nullptr;
  }
  if (FT_New_Face(face->library, fontFile.c_str(), 0, &face->face) != 0) {
    LogError("cannot read the font " + fontFile.string() +
             "; install fonts-comfortaa (text will not be drawn)");
    return nullptr;
  }
  pixelHeight = std::clamp(pixelHeight, 4, 256);
  if (FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(pixelHeight)) != 0) {
    LogError("the font " + fontFile.string() + " has no usable size; text will not be drawn");
    return nullptr;
  }
  return std::unique_ptr<WorldGlyphAtlas>(new WorldGlyphAtlas(std::move(face), pixelHeight));
}

WorldGlyphAtlas::WorldGlyphAtlas(std::unique_ptr<Face> face, int pixelHeight)
    : face_(std::move(face)),
      pixelHeight_(pixelHeight),
      pixels_(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0) {
  const FT_Size_Metrics& metrics = face_->face->size->metrics;
  ascender_ = static_cast<float>(metrics.ascender) * kFixed26;
  descender_ = static_cast<float>(metrics.descender) * kFixed26;
  lineHeight_ = static_cast<float>(metrics.height) * kFixed26;
}

WorldGlyphAtlas::~WorldGlyphAtlas() = default;

const WorldGlyphAtlas::Glyph* WorldGlyphAtlas::Find(char32_t character) {
  if (const auto found = glyphs_.find(character); found != glyphs_.end()) {
    return &found->second;
  }
  return Rasterize(character);
}

const WorldGlyphAtlas::Glyph* WorldGlyphAtlas::Rasterize(char32_t character) {
  if (full_) {
    return nullptr;
  }
  FT_Face face = face_->face;
  // Glyph index 0 is the font's own "missing character" box.
  const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(character));
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
    return nullptr;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  // With x = 1000 and a width of 30, 1000 + 30 + 2 passes 1024, so the glyph opens a new shelf
  // below the tallest glyph of this one.
  if (shelfCursor_.x + width + kPadding > kAtlasSize) {
    shelfCursor_ = {1, shelfCursor_.y + shelfHeight_ + kPadding};
    shelfHeight_ = 0;
  }
  if (shelfCursor_.y + height + kPadding > kAtlasSize) {
    // This stays set, so the error is logged once and later new characters return null at once;
    // stored glyphs are still found.
    full_ = true;
    LogError("the glyph image is full; some characters will not be drawn");
    return nullptr;
  }
  Glyph glyph;
  glyph.atlasPosition = shelfCursor_;
  glyph.size = {width, height};
  // bitmap_top measures from the baseline up to the top row. A top of 12 with a height of 15 gives
  // -3, a glyph reaching below the baseline.
  glyph.bearing = {static_cast<float>(slot->bitmap_left),
                   static_cast<float>(slot->bitmap_top - height)};
  glyph.advance = static_cast<float>(slot->advance.x) * kFixed26;
  for (int row = 0; row < height; ++row) {
    // Source rows are pitch bytes apart, which can exceed the width.
    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::uint8_t* target = &pixels_[static_cast<std::size_t>(shelfCursor_.y + row) * kAtlasSize +
                                    static_cast<std::size_t>(shelfCursor_.x)];
    std::copy(source, source + width, target);
  }
  shelfCursor_.x += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height);
  // A blank glyph such as a space is stored for its advance but changes no pixels.
  if (width > 0 && height > 0) {
    ++revision_;
  }
  // Map elements keep their address when the table grows, so pointers returned earlier stay valid.
  return &glyphs_.emplace(character, glyph).first->second;
}

}  // namespace skyhop
