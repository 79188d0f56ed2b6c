#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdlib>
#include <cstring>

namespace skyhop {

// Each font owns its FreeType library, so fonts share no state.
struct Font::FreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  float unitsPerEm = 1000.0F;
  // The pixel size the face was last set to: rasterising at one size repeatedly skips the call.
  mutable int pixelSize = 0;

  FreeType() = default;
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;
  ~FreeType() {
    if (face != nullptr) {
      FT_Done_Face(face);
    }
    if (library != nullptr) {
      FT_Done_FreeType(library);
    }
  }
};

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file, std::string& error) {
  auto freeType = std::make_unique<FreeType>();
  if (const FT_Error failed = FT_Init_FreeType(&freeType->library); failed != 0) {
    error = "FreeType did not start (error " + std::to_string(failed) + ")";
    return nullptr;
  }
  if (const FT_Error failed = FT_New_Face(freeType->library, file.c_str(), 0, &freeType->face);
      failed != 0) {
    freeType->face = nullptr;
    error = "FreeType cannot read it (error " + std::to_string(failed) + ")";
    return nullptr;
  }
  if (!FT_IS_SCALABLE(freeType->face) || freeType->face->units_per_EM == 0) {
    error = "it holds no scalable outlines";
    return nullptr;
  }
  freeType->unitsPerEm = static_cast<float>(freeType->face->units_per_EM);
  return std::unique_ptr<Font>(new Font(file, std::move(freeType)));
}

Font::Font(std::filesystem::path file, std::unique_ptr<FreeType> freeType)
    : file_(std::move(file)), freeType_(std::move(freeType)) {
  const FT_Face face = freeType_->face;
  const float em = freeType_->unitsPerEm;
  ascender_ = static_cast<float>(face->ascender) / em;
  descender_ = static_cast<float>(face->descender) / em;
  lineHeight_ = static_cast<float>(face->height) / em;
  if (lineHeight_ <= 0.0F) {
    lineHeight_ = ascender_ - descender_;
  }
  hasKerning_ = FT_HAS_KERNING(face);
}

Font::~Font() = default;

std::uint32_t Font::GlyphIndex(char32_t codePoint) const {
  return FT_Get_Char_Index(freeType_->face, codePoint);
}

float Font::Advance(std::uint32_t glyph) const {
  FT_Fixed advance = 0;
  if (FT_Get_Advance(freeType_->face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) {
    return 0.0F;
  }
  return static_cast<float>(advance) / freeType_->unitsPerEm;
}

float Font::Kerning(std::uint32_t left, std::uint32_t right) const {
  if (!hasKerning_ || left == 0 || right == 0) {
    return 0.0F;
  }
  FT_Vector delta{};
  if (FT_Get_Kerning(freeType_->face, left, right, FT_KERNING_UNSCALED, &delta) != 0) {
    return 0.0F;
  }
  return static_cast<float>(delta.x) / freeType_->unitsPerEm;
}

GlyphCoverage Font::Rasterise(std::uint32_t glyph, int pixelsPerEm) const {
  GlyphCoverage coverage;
  const FT_Face face = freeType_->face;
  if (freeType_->pixelSize != pixelsPerEm) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0) {
      return coverage;
    }
    freeType_->pixelSize = pixelsPerEm;
  }
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    return coverage;
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) {
    return coverage;
  }
  coverage.width = static_cast<int>(bitmap.width);
  coverage.height = static_cast<int>(bitmap.rows);
  coverage.left = face->glyph->bitmap_left;
  coverage.top = face->glyph->bitmap_top;
  coverage.pixels.resize(static_cast<std::size_t>(coverage.width) *
                         static_cast<std::size_t>(coverage.height));
  const int pitch = std::abs(bitmap.pitch);
  for (int row = 0; row < coverage.height; ++row) {
    // A negative pitch stores the rows bottom first.
    const int source = bitmap.pitch >= 0 ? row : coverage.height - 1 - row;
    std::memcpy(&coverage.pixels[static_cast<std::size_t>(row * coverage.width)],
                bitmap.buffer + static_cast<std::ptrdiff_t>(source) * pitch,
                static_cast<std::size_t>(coverage.width));
  }
  return coverage;
}

}  // namespace skyhop
