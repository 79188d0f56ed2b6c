#include "engine/ui/Sprite.h"

#include <string>

#include "engine/core/Log.h"

namespace skyhop {

namespace {
// Larger pictures than any GPU of the target phones takes in one texture.
constexpr int kMaxSide = 4096;
}  // namespace

std::shared_ptr<const Sprite> Sprite::FromRgba(int width, int height,
                                               std::span<const std::uint8_t> rgba,
                                               std::string_view name) {
  const bool sizeOk = width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
  if (!sizeOk ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U) {
    LogError("sprite '" + std::string(name) + "' is " + std::to_string(width) + " x " +
             std::to_string(height) + " pixels (1 to " + std::to_string(kMaxSide) +
             " a side) but has " + std::to_string(rgba.size()) +
             " bytes; give 4 bytes (RGBA) per pixel. It is not drawn");
    return nullptr;
  }
  return std::shared_ptr<const Sprite>(
      new Sprite(width, height, std::vector<std::uint8_t>(rgba.begin(), rgba.end())));
}

}  // namespace skyhop
