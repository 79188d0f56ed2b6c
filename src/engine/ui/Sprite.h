#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace skyhop {

// An RGBA picture for images, 8 bits a channel, rows top first, not premultiplied. Shared
// between the images that show it (hold it in a shared_ptr). A picture made by code can be
// painted row by row when wanted instead of when made: its pixels are whole by the time
// anything reads them, and never change after that.
class Sprite {
 public:
  // Four corners (counter-clockwise) of a convex piece of the picture, in its unit square: x
  // right, y up, from 0 to 1.
  using Piece = std::array<glm::vec2, 4>;

  // Fills row `row` (counted from the top) of a picture: 4 bytes a pixel, the row's width long.
  using RowPainter = std::function<void(int row, std::span<std::uint8_t> pixels)>;

  // A sprite of width x height pixels from 4 * width * height bytes; null, after one error
  // line naming `name`, when the sizes do not agree.
  static std::shared_ptr<const Sprite> FromRgba(int width, int height,
                                                std::span<const std::uint8_t> rgba,
                                                std::string_view name);
  // A sprite of width x height pixels that `painter` fills, no row of it before PaintRows or
  // the first read of its pixels asks; null, after one error line naming `name`, for a size
  // no GPU takes.
  // `cover`, when given, holds pieces that together hold every pixel of the picture that is not
  // clear (bilinear filtering's reach included), none overlapping another: drawing only them
  // looks the same and spares the clear pixels.
  static std::shared_ptr<const Sprite> Painted(int width, int height, RowPainter painter,
                                               std::string_view name,
                                               std::vector<Piece> cover = {});

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  // The name it was made under, as its error lines and diagnostics say it.
  [[nodiscard]] const std::string& Name() const { return name_; }
  // Where it holds any colour (see Painted); empty: anywhere.
  [[nodiscard]] const std::vector<Piece>& Cover() const { return cover_; }
  // The whole picture: rows still unpainted are painted first.
  [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const;

  // Paints up to `rows` more rows; true once the picture is whole.
  bool PaintRows(int rows) const;
  [[nodiscard]] int PaintedRows() const { return paintedRows_; }
  [[nodiscard]] bool IsPainted() const { return paintedRows_ == height_; }

 private:
  Sprite(int width, int height, std::vector<std::uint8_t> pixels, RowPainter painter, int painted,
         std::string_view name)
      : width_(width),
        height_(height),
        name_(name),
        pixels_(std::move(pixels)),
        painter_(std::move(painter)),
        paintedRows_(painted) {}

  int width_;
  int height_;
  std::string name_;
  std::vector<Piece> cover_;
  // Painting on demand fills these in place; a reader only ever sees them whole.
  mutable std::vector<std::uint8_t> pixels_;
  mutable RowPainter painter_;
  mutable int paintedRows_;
};

}  // namespace skyhop
