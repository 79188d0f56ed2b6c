#include "engine/render/ColorGradient.h"

#include <algorithm>

namespace skyhop {

ColorGradient::ColorGradient(std::initializer_list<Key> keys) : keys_(keys) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float time) const {
  if (keys_.empty()) {
    return {};
  }
  if (time <= keys_.front().time) {
    return keys_.front().color;
  }
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    if (time <= keys_[i].time) {
      const Key& a = keys_[i - 1];
      const Key& b = keys_[i];
      const float span = b.time - a.time;
      return BlendColors(a.color, b.color, span > 0.0F ? (time - a.time) / span : 1.0F);
    }
  }
  return keys_.back().color;
}

Color BlendColors(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color MultiplyColors(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace skyhop
