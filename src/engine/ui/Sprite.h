#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace skyhop {

// An RGBA picture for images, 8 bits a channel, rows top first, not premultiplied. Immutable
// once made and shared between the images that show it (hold it in a shared_ptr).
class Sprite {
 public:
  // A sprite of width x height pixels from 4 * width * height bytes; null, after one error
  // line naming `name`, when the sizes do not agree.
  static std::shared_ptr<const Sprite> FromRgba(int width, int height,
                                                std::span<const std::uint8_t> rgba,
                                                std::string_view name);

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

 private:
  Sprite(int width, int height, std::vector<std::uint8_t> pixels)
      : width_(width), height_(height), pixels_(std::move(pixels)) {}

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace skyhop
