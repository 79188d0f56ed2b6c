#pragma once

#include <string>

#include "engine/core/Color.h"

namespace skyhop {

// Text and colour conversions for labels: distances, clock times and hex colour codes.
class Utilities {
 public:
  Utilities() = delete;

  // Whole metres ("999 M") below 1000, otherwise kilometres with two decimals ("2.50 KM").
  static std::string FloatToMeters(float distance);
  // Hours, minutes and rounded seconds without padding ("1:2:5").
  static std::string SecondsToTimeFormat(double seconds);
  // Minutes within the hour and rounded seconds without padding ("2:5").
  static std::string SecondsToMinutesFormat(double seconds);
  // Red, green and blue as six upper-case hex digits ("FF8000"); alpha is left out.
  static std::string ColorToHex(Color32 color);
  // The colour of a six-digit hex code such as "ff8000", fully opaque; throws
  // std::invalid_argument for a short string, a leading '#' or a piece that is not hex.
  static Color HexToColor(const std::string& hex);
};

}  // namespace skyhop
