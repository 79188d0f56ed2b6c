#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/core/Log.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Font.h"

namespace skyhop {

namespace {
// Coverage is rasterised this many times finer than the field, which sharpens the distances.
constexpr int kSupersample = 4;
// Empty texels between glyphs, so filtering never reads a neighbour.
constexpr int kGap = 1;
}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  return std::hash<const void*>{}(key.font) ^ (std::hash<std::uint32_t>{}(key.glyph) * 31U);
}

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<std::size_t>(kWidth * kInitialHeight), 0) {}

const AtlasGlyph* GlyphAtlas::Find(const Font& font, std::uint32_t glyph) {
  const Key key{&font, glyph};
  if (auto found = glyphs_.find(key); found != glyphs_.end()) {
    return &found->second;
  }
  AtlasGlyph entry;
  const GlyphCoverage coverage = font.Rasterise(glyph, kPixelsPerEm * kSupersample);
  const DistanceField field = MakeDistanceField(coverage, kSupersample, kSpread);
  if (field.width > 0 && field.height > 0) {
    int x = 0;
    int y = 0;
    if (!Reserve(field.width, field.height, x, y)) {
      if (!reportedFull_) {
        reportedFull_ = true;
        LogError(
            "the glyph atlas is full: some characters are not drawn (use fewer distinct "
            "characters)");
      }
      return nullptr;
    }
    for (int row = 0; row < field.height; ++row) {
      std::memcpy(&pixels_[static_cast<std::size_t>((y + row) * kWidth + x)],
                  &field.values[static_cast<std::size_t>(row * field.width)],
                  static_cast<std::size_t>(field.width));
    }
    const float perEm = 1.0F / static_cast<float>(kPixelsPerEm);
    const float fine = perEm / static_cast<float>(kSupersample);
    const float left = static_cast<float>(coverage.left) * fine;
    const float top = static_cast<float>(coverage.top) * fine;
    entry.quadMin = {left - static_cast<float>(field.padLeft) * perEm,
                     top + static_cast<float>(field.padTop - field.height) * perEm};
    entry.quadMax = {entry.quadMin.x + static_cast<float>(field.width) * perEm,
                     top + static_cast<float>(field.padTop) * perEm};
    entry.texelMin = {static_cast<float>(x), static_cast<float>(y)};
    entry.texelMax = {static_cast<float>(x + field.width), static_cast<float>(y + field.height)};
    entry.inkMin = {left, top - static_cast<float>(coverage.height) * fine};
    entry.inkMax = {left + static_cast<float>(coverage.width) * fine, top};
    entry.blank = false;
    ++revision_;
  }
  return &glyphs_.emplace(key, entry).first->second;
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
  if (width + kGap > kWidth) {
    return false;
  }
  if (shelfX_ + width + kGap > kWidth) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  while (shelfY_ + height + kGap > height_) {
    if (height_ >= kMaxHeight) {
      return false;
    }
    height_ *= 2;
    pixels_.resize(static_cast<std::size_t>(kWidth * height_), 0);
    ++revision_;
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height + kGap);
  return true;
}

}  // namespace skyhop
