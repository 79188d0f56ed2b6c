#include "engine/render/FloatCurve.h"

#include <algorithm>

namespace skyhop {

FloatCurve::FloatCurve(std::initializer_list<Key> keys) : keys_(keys) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

float FloatCurve::Evaluate(float time) const {
  if (keys_.empty()) {
    return 1.0F;
  }
  if (time <= keys_.front().time) {
    return keys_.front().value;
  }
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    if (time <= keys_[i].time) {
      const Key& a = keys_[i - 1];
      const Key& b = keys_[i];
      const float span = b.time - a.time;
      const float t = span > 0.0F ? (time - a.time) / span : 1.0F;
      return a.value + (b.value - a.value) * t;
    }
  }
  return keys_.back().value;
}

}  // namespace skyhop
