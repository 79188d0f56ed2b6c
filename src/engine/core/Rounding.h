#pragma once

#include <cmath>
#include <cstdint>

namespace skyhop {

// The one nearest-integer conversion of the game: exact halves go to the even neighbour
// (0.5 -> 0, 1.5 -> 2, -2.5 -> -2), whatever the current floating-point rounding mode.
inline double RoundHalfToEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) {
    return floor + 1.0;
  }
  if (fraction < 0.5) {
    return floor;
  }
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// As RoundHalfToEven, saturated into a 32-bit integer (NaN gives 0).
inline std::int32_t RoundToInt(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  const double rounded = RoundHalfToEven(value);
  if (rounded >= 2147483647.0) {
    return INT32_MAX;
  }
  if (rounded <= -2147483648.0) {
    return INT32_MIN;
  }
  return static_cast<std::int32_t>(rounded);
}

}  // namespace skyhop
