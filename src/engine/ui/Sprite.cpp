#include "engine/ui/Sprite.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace skyhop {

namespace {
// Larger pictures than any GPU of the target phones takes in one texture.
constexpr int kMaxSide = 4096;

bool SizeOk(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

std::size_t ByteCount(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U;
}
}  // namespace

std::shared_ptr<const Sprite> Sprite::FromRgba(int width, int height,
                                               std::span<const std::uint8_t> rgba,
                                               std::string_view name) {
  if (!SizeOk(width, height) || rgba.size() != ByteCount(width, height)) {
    LogError("sprite '" + std::string(name) + "' is " + std::to_string(width) + " x " +
             std::to_string(height) + " pixels (1 to " + std::to_string(kMaxSide) +
             " a side) but has " + std::to_string(rgba.size()) +
             " bytes; give 4 bytes (RGBA) per pixel. It is not drawn");
    return nullptr;
  }
  return std::shared_ptr<const Sprite>(new Sprite(
      width, height, std::vector<std::uint8_t>(rgba.begin(), rgba.end()), nullptr, height, name));
}

std::shared_ptr<const Sprite> Sprite::Painted(int width, int height, RowPainter painter,
                                              std::string_view name, std::vector<Piece> cover) {
  if (!SizeOk(width, height) || !painter) {
    LogError("sprite '" + std::string(name) + "' is " + std::to_string(width) + " x " +
             std::to_string(height) + " pixels (1 to " + std::to_string(kMaxSide) + " a side)" +
             (painter ? "" : " with nothing to paint it") + ". It is not drawn");
    return nullptr;
  }
  // Reserved now, but only touched as rows are painted.
  std::vector<std::uint8_t> pixels;
  pixels.reserve(ByteCount(width, height));
  auto sprite = std::shared_ptr<Sprite>(
      new Sprite(width, height, std::move(pixels), std::move(painter), 0, name));
  sprite->cover_ = std::move(cover);
  return sprite;
}

const std::vector<std::uint8_t>& Sprite::Pixels() const {
  PaintRows(height_);
  return pixels_;
}

bool Sprite::PaintRows(int rows) const {
  const int until = std::min(height_, paintedRows_ + std::max(rows, 0));
  const auto rowBytes = static_cast<std::size_t>(width_) * 4U;
  for (; paintedRows_ < until; ++paintedRows_) {
    pixels_.resize(pixels_.size() + rowBytes);
    painter_(paintedRows_, std::span<std::uint8_t>(pixels_).last(rowBytes));
  }
  if (IsPainted()) {
    painter_ = nullptr;  // whatever it holds is not needed any more
  }
  return IsPainted();
}

}  // namespace skyhop
