#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/WorkerThreads.h"

namespace skyhop {

class Font;
struct DistanceField;
struct GlyphCoverage;

// A glyph of a font that a frame is about to draw.
struct GlyphRequest {
  const Font* font = nullptr;
  std::uint32_t glyph = 0;
};

// Where a glyph sits in the atlas and how its quad lies around the pen.
struct AtlasGlyph {
  // Quad corners relative to the pen on the baseline, in em, y up.
  glm::vec2 quadMin{0.0F};
  glm::vec2 quadMax{0.0F};
  // The same quad's texels: x right and y down from the atlas' first row, in pixels.
  glm::vec2 texelMin{0.0F};
  glm::vec2 texelMax{0.0F};
  // The inked part of the glyph, in em (icons are fitted to their ink, not their advance).
  glm::vec2 inkMin{0.0F};
  glm::vec2 inkMax{0.0F};
  // Whitespace: nothing to draw.
  bool blank = true;
};

// One 8-bit texture of signed distance fields for every glyph drawn so far, shared by every
// text that draws glyphs (UI labels, world-space text). Glyphs are rasterised on first use at
// one size; the distance field keeps them crisp at any drawn size and gives outlines for free.
class GlyphAtlas {
 public:
  // Field resolution: pixels per em, and the margin in which distances are kept.
  static constexpr int kPixelsPerEm = 48;
  static constexpr int kSpread = 8;
  static constexpr int kWidth = 1024;
  static constexpr int kInitialHeight = 256;
  static constexpr int kMaxHeight = 2048;
  // The revision of a new atlas: kWidth x kInitialHeight texels, all 0.
  static constexpr std::uint64_t kBlankRevision = 1;

  GlyphAtlas();

  // The glyph's entry, rasterised on first use; null when the atlas is full (logged once).
  const AtlasGlyph* Find(const Font& font, std::uint32_t glyph);
  // Whether the glyph is in the atlas already.
  [[nodiscard]] bool Has(const Font& font, std::uint32_t glyph) const {
    return glyphs_.contains(Key{&font, glyph});
  }
  // Rasterises the requested glyphs not in the atlas yet, their distance fields side by side
  // with worker threads, and places them in the order asked: the atlas comes out as if Find
  // had been called on each in turn.
  void Prepare(const std::vector<GlyphRequest>& requests, bool workerThreads = kWorkerThreadsBuilt);

  [[nodiscard]] int Width() const { return kWidth; }
  [[nodiscard]] int Height() const { return height_; }
  // Distance values, one byte per texel, rows top first.
  [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Grows whenever the pixels or the size change: a GPU copy is stale when it differs.
  [[nodiscard]] std::uint64_t Revision() const { return revision_; }
  // Distance-field units per em: an outline w em wide lies at 0.5 - w * this.
  [[nodiscard]] static constexpr float ValuePerEm() {
    return static_cast<float>(kPixelsPerEm) / (2.0F * static_cast<float>(kSpread));
  }
  [[nodiscard]] std::size_t GlyphCount() const { return glyphs_.size(); }

 private:
  struct Key {
    const Font* font;
    std::uint32_t glyph;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  // Puts a rasterised glyph into the atlas; null when it is full (logged once).
  const AtlasGlyph* Place(const Key& key, const GlyphCoverage& coverage,
                          const DistanceField& field);
  // Finds room for a w x h block; false when the atlas cannot grow further.
  bool Reserve(int width, int height, int& x, int& y);

  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
  std::vector<std::uint8_t> pixels_;
  int height_ = kInitialHeight;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  std::uint64_t revision_ = kBlankRevision;
  bool reportedFull_ = false;
};

}  // namespace skyhop
