#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <future>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/WorkerThreads.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Font.h"

namespace skyhop {

namespace {
// Coverage is rasterised this many times finer than the field, which sharpens the distances.
constexpr int kSupersample = 4;
// Empty texels between glyphs, so filtering never reads a neighbour.
constexpr int kGap = 1;
// Threads that make the fields of one Prepare, at most.
constexpr std::size_t kMostFieldThreads = 8;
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
  const GlyphCoverage coverage = font.Rasterise(glyph, kPixelsPerEm * kSupersample);
  return Place(key, coverage, MakeDistanceField(coverage, kSupersample, kSpread));
}

void GlyphAtlas::Prepare(const std::vector<GlyphRequest>& requests, bool workerThreads) {
  std::vector<Key> missing;
  for (const GlyphRequest& request : requests) {
    const Key key{request.font, request.glyph};
    if (key.font != nullptr && !glyphs_.contains(key) &&
        std::find(missing.begin(), missing.end(), key) == missing.end()) {
      missing.push_back(key);
    }
  }
  // A build without threads has none to start, whatever the caller asks.
  if (!kWorkerThreadsBuilt || !workerThreads || missing.size() < 2) {
    for (const Key& key : missing) {
      (void)Find(*key.font, key.glyph);
    }
    return;
  }
  // A FreeType face serves one thread at a time: the coverage is rasterised here, only the
  // fields (most of the time) on the workers.
  std::vector<GlyphCoverage> coverages;
  coverages.reserve(missing.size());
  for (const Key& key : missing) {
    coverages.push_back(key.font->Rasterise(key.glyph, kPixelsPerEm * kSupersample));
  }
  std::vector<DistanceField> fields(missing.size());
  const std::size_t threads =
      std::min({missing.size(), kMostFieldThreads,
                static_cast<std::size_t>(std::max(2U, std::thread::hardware_concurrency()))});
  std::vector<std::future<void>> workers;
  for (std::size_t worker = 1; worker < threads; ++worker) {
    workers.push_back(std::async(std::launch::async, [&, worker] {
      for (std::size_t i = worker; i < missing.size(); i += threads) {
        fields[i] = MakeDistanceField(coverages[i], kSupersample, kSpread, false);
      }
    }));
  }
  for (std::size_t i = 0; i < missing.size(); i += threads) {
    fields[i] = MakeDistanceField(coverages[i], kSupersample, kSpread, false);
  }
  for (std::future<void>& worker : workers) {
    worker.get();
  }
  for (std::size_t i = 0; i < missing.size(); ++i) {
    (void)Place(missing[i], coverages[i], fields[i]);
  }
}

const AtlasGlyph* GlyphAtlas::Place(const Key& key, const GlyphCoverage& coverage,
                                    const DistanceField& field) {
  AtlasGlyph entry;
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
