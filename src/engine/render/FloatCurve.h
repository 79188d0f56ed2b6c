#pragma once

#include <initializer_list>
#include <vector>

namespace skyhop {

// A number along 0..1 (a particle's life): keys blended linearly, held flat past the ends.
// With no keys it is 1, so multiplying by it changes nothing.
class FloatCurve {
 public:
  struct Key {
    float time = 0.0F;
    float value = 1.0F;
  };

  FloatCurve() = default;
  FloatCurve(std::initializer_list<Key> keys);

  [[nodiscard]] float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;  // by time
};

}  // namespace skyhop
