#pragma once

#include <cstdint>

namespace skyhop {

// A colour as the game stores it: four floats, 0 to 1.
struct Color {
  float r = 1.0F;
  float g = 1.0F;
  float b = 1.0F;
  float a = 1.0F;
  friend bool operator==(const Color&, const Color&) = default;
};

// Channel by channel: a tint applied to a colour.
[[nodiscard]] constexpr Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A colour with four 8-bit channels, 0 to 255.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace skyhop
