#include "content/art/GeneratedImages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "engine/ui/Sprite.h"

namespace skyhop::generated_images {

namespace {

struct Rgba {
  float r, g, b, a;
};

// A picture of size x size pixels, painted when it is first wanted, sampling `shade` at four
// points per pixel so the edges come out smooth. Coordinates run from -1 to 1, y up.
template <class Shade>
std::shared_ptr<const Sprite> Draw(int size, const char* name, Shade shade,
                                   const std::vector<Sprite::Piece>& cover = {}) {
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
  return Sprite::Painted(size, size, paintRow, name, cover);
}

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

constexpr int kSunburstRays = 14;
constexpr int kSunburstSize = 256;

// Where the sunburst holds colour: the glow's disc, out to where it is below half a step of a
// byte, and the rays beyond it, each with two texels of filtering's reach along its
// sides and end. The disc is a polygon with two corners on each ray's base, so each ray starts
// on one of its sides and no piece overlaps another.
std::vector<Sprite::Piece> SunburstCover() {
  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr float kReach = 2.0F * 2.0F / static_cast<float>(kSunburstSize);  // in -1..1 units
  constexpr float kGlowEnd = 0.77F + kReach;
  const float step = kPi / static_cast<float>(kSunburstRays);  // a ray, and the gap after it
  // The base's corners: wide enough that the ray's sides keep their reach, and far enough out
  // that the polygon's longest side (a ray's base) stays outside the glow.
  float inner = kGlowEnd;
  float widen = 0.0F;
  for (int pass = 0; pass < 3; ++pass) {
    widen = std::asin(kReach / inner);
    inner = kGlowEnd / std::cos(step * 0.5F + widen);
  }
  float outer = 1.0F + kReach;
  float widenOuter = 0.0F;
  for (int pass = 0; pass < 3; ++pass) {
    widenOuter = std::asin(kReach / outer);
    outer = (1.0F + kReach) / std::cos(step * 0.5F + widenOuter);
  }
  const auto at = [](float angle, float radius) {
    return glm::vec2(0.5F + 0.5F * radius * std::cos(angle),
                     0.5F + 0.5F * radius * std::sin(angle));
  };
  std::vector<glm::vec2> disc;
  for (int ray = 0; ray < kSunburstRays; ++ray) {
    const float start = 2.0F * step * static_cast<float>(ray);
    disc.push_back(at(start - widen, inner));
    disc.push_back(at(start + step + widen, inner));
  }
  std::vector<Sprite::Piece> pieces;
  const glm::vec2 centre{0.5F, 0.5F};
  for (std::size_t i = 0; i < disc.size(); i += 2) {
    pieces.push_back({centre, disc[i], disc[i + 1], disc[(i + 2) % disc.size()]});
  }
  for (int ray = 0; ray < kSunburstRays; ++ray) {
    const float start = 2.0F * step * static_cast<float>(ray);
    const std::size_t base = static_cast<std::size_t>(ray) * 2;
    pieces.push_back({disc[base], at(start - widenOuter, outer),
                      at(start + step + widenOuter, outer), disc[base + 1]});
  }
  return pieces;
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
  static const std::shared_ptr<const Sprite> sunburst = Draw(
      kSunburstSize, "sunburst",
      [](float u, float v) {
        constexpr int kRays = kSunburstRays;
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
      },
      SunburstCover());
  return sunburst;
}

}  // namespace skyhop::generated_images
