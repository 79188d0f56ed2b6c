#include "content/art/GeneratedImages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

#include "engine/ui/Sprite.h"

namespace skyhop::generated_images {

namespace {

struct Rgba {
  float r, g, b, a;
};

// A picture of size x size pixels, painted when it is first wanted, sampling `shade` at four
// points per pixel so the edges come out smooth. Coordinates run from -1 to 1, y up.
template <class Shade>
std::shared_ptr<const Sprite> Draw(int size, const char* name, Shade shade) {
  const auto paintRow = [size, shade](int y, std::span<std::uint8_t> pixels) {
    constexpr std::array<float, 2> kOffsets = {0.25F, 0.75F};
    for (int x = 0; x < size; ++x) {
      Rgba sum{0, 0, 0, 0};
      for (float oy : kOffsets) {
        for (float ox : kOffsets) {
          const float u = (static_cast<float>(x) + ox) / static_cast<float>(size) * 2.0F - 1.0F;
          const float v = 1.0F - (static_cast<float>(y) + oy) / static_cast<float>(size) * 2.0F;
          const Rgba c = shade(u, v);
          // Sum premultiplied, so transparent samples do not darken the edge.
          sum.r += c.r * c.a;
          sum.g += c.g * c.a;
          sum.b += c.b * c.a;
          sum.a += c.a;
        }
      }
      const std::size_t at = static_cast<std::size_t>(x) * 4U;
      const float alpha = sum.a / 4.0F;
      auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
      };
      const float unpremultiply = sum.a > 0.0F ? 1.0F / sum.a : 0.0F;
      pixels[at] = byte(sum.r * unpremultiply);
      pixels[at + 1] = byte(sum.g * unpremultiply);
      pixels[at + 2] = byte(sum.b * unpremultiply);
      pixels[at + 3] = byte(alpha);
    }
  };
  return Sprite::Painted(size, size, paintRow, name);
}

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

const std::shared_ptr<const Sprite>& CoinSprite() {
  static const std::shared_ptr<const Sprite> coin = Draw(128, "coin", [](float u, float v) {
    const Rgba rim{1.0F, 0.88F, 0.45F, 1.0F};
    const Rgba body{1.0F, 0.77F, 0.24F, 1.0F};
    const Rgba deep{0.88F, 0.60F, 0.10F, 1.0F};
    const float r = std::sqrt(u * u + v * v);
    if (r > 0.96F) {
      return Rgba{0, 0, 0, 0};
    }
    if (r > 0.80F) {
      return rim;
    }
    if (r > 0.74F) {
      return deep;
    }
    // The ring in the middle, and a light from the top left on the face.
    if (r > 0.40F && r < 0.52F) {
      return deep;
    }
    const float light = std::clamp(0.5F + 0.5F * (v - u) * 0.6F, 0.0F, 1.0F);
    return Mix(body, rim, light * 0.5F);
  });
  return coin;
}

const std::shared_ptr<const Sprite>& SunburstSprite() {
  static const std::shared_ptr<const Sprite> sunburst = Draw(256, "sunburst", [](float u, float v) {
    constexpr int kRays = 14;
    const float r = std::sqrt(u * u + v * v);
    if (r >= 1.0F) {
      return Rgba{1, 1, 1, 0};
    }
    const float angle = std::atan2(v, u);
    const float phase = angle * static_cast<float>(kRays) / (2.0F * std::numbers::pi_v<float>);
    const float within = phase - std::floor(phase);
    const bool onRay = within < 0.5F;
    // Rays fade out toward the edge; a soft glow sits in the middle.
    const float edgeFade = 1.0F - std::clamp((r - 0.35F) / 0.65F, 0.0F, 1.0F);
    const float glow = std::exp(-r * r * 9.0F);
    const float rayAlpha = onRay ? 0.34F * edgeFade * edgeFade : 0.0F;
    const float alpha = std::clamp(rayAlpha + glow * 0.35F, 0.0F, 1.0F);
    return Rgba{1.0F, 0.97F, 0.85F, alpha};
  });
  return sunburst;
}

}  // namespace skyhop::generated_images
