#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"

namespace skyhop {

// Colour along 0..1 (a particle's life): keys blended linearly, held flat past the ends.
// With no keys it is white, so multiplying by it changes nothing.
class ColorGradient {
 public:
  struct Key {
    float time = 0.0F;
    Color color;
  };

  ColorGradient() = default;
  ColorGradient(std::initializer_list<Key> keys);

  [[nodiscard]] Color Evaluate(float time) const;
  [[nodiscard]] const std::vector<Key>& Keys() const { return keys_; }

 private:
  std::vector<Key> keys_;  // by time
};

// Component-wise a + (b - a) * t.
[[nodiscard]] Color BlendColors(const Color& a, const Color& b, float t);
// Component-wise product (tinting).
[[nodiscard]] Color MultiplyColors(const Color& a, const Color& b);

}  // namespace skyhop
