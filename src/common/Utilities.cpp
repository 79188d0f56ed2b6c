#include "common/Utilities.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/core/CharConv.h"
#include "engine/core/Rounding.h"

namespace skyhop {

namespace {

// The shortest decimal of a number (60, 2); -0 reads as 0.
std::string GeneralFormat(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  std::array<char, 32> buffer{};
  const auto result = charconv::ToChars(buffer.data(), buffer.data() + buffer.size(), value + 0.0);
  return {buffer.data(), result.ptr};
}

// Two decimals of a value of at least 1. A float holds about seven significant digits, so
// the value is first taken to seven of them and only then to two decimals, halves rounding
// up: 1.005 km reads 1.01 as written, not 1.00 as its binary neighbour would give.
std::string TwoDecimals(float value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return "Infinity";
  }
  std::array<char, 32> buffer{};
  const auto result = charconv::ToCharsScientific(buffer.data(), buffer.data() + buffer.size(),
                                                  static_cast<double>(value), 6);
  const std::string_view text(
      buffer.data(),
      static_cast<std::size_t>(result.ptr - buffer.data()));  // d.dddddde+XX
  const std::string digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, 6));
  const std::size_t exponentAt = text.find('e') + 1;
  const std::string_view exponentText = text.substr(exponentAt + (text[exponentAt] == '+' ? 1 : 0));
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  // The value in hundredths, as digits; below 10000 some of the seven digits are rounded away.
  std::string hundredths;
  if (exponent >= 4) {
    hundredths = digits + std::string(static_cast<std::size_t>(exponent - 4), '0');
  } else {
    std::uint32_t significand = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), significand);
    std::uint32_t divisor = 1;
    for (int i = exponent; i < 4; ++i) {
      divisor *= 10;
    }
    hundredths = std::to_string((significand + divisor / 2) / divisor);
  }
  hundredths.insert(hundredths.size() - 2, 1, '.');
  return hundredths;
}

// Whole seconds, dropping the fraction; out of range saturates and NaN gives 0.
std::int32_t TruncateToInt(double seconds) {
  if (std::isnan(seconds)) {
    return 0;
  }
  if (seconds >= 2147483647.0) {
    return INT32_MAX;
  }
  if (seconds <= -2147483648.0) {
    return INT32_MIN;
  }
  return static_cast<std::int32_t>(seconds);
}

struct ClockParts {
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  double seconds = 0.0;
};

// Seconds are rounded on their own, so 59.6 s gives 0 minutes and 60 seconds.
ClockParts SplitClock(double seconds) {
  const std::int32_t whole = TruncateToInt(seconds);
  ClockParts parts;
  parts.hours = whole / 3600;
  parts.minutes = (whole - parts.hours * 3600) / 60;
  parts.seconds = RoundHalfToEven(std::fmod(seconds, 60.0));
  return parts;
}

bool IsWhiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// One channel byte from a two-character piece; white space around the digits is allowed.
float ParseChannel(std::string_view piece, const std::string& hex) {
  while (!piece.empty() && IsWhiteSpace(piece.front())) {
    piece.remove_prefix(1);
  }
  while (!piece.empty() && IsWhiteSpace(piece.back())) {
    piece.remove_suffix(1);
  }
  if (piece.empty()) {
    throw std::invalid_argument("colour code \"" + hex + "\" has a channel without hex digits");
  }
  int value = 0;
  for (const char c : piece) {
    const int digit = HexDigit(c);
    if (digit < 0) {
      throw std::invalid_argument("colour code \"" + hex + "\" has a channel that is not hex");
    }
    value = value * 16 + digit;
  }
  return static_cast<float>(value) / 255.0F;
}

}  // namespace

std::string Utilities::FloatToMeters(float distance) {
  if (distance < 1000.0F) {
    return std::to_string(RoundToInt(distance)) + " M";
  }
  return TwoDecimals(distance / 1000.0F) + " KM";
}

std::string Utilities::SecondsToTimeFormat(double seconds) {
  const ClockParts parts = SplitClock(seconds);
  return std::to_string(parts.hours) + ":" + std::to_string(parts.minutes) + ":" +
         GeneralFormat(parts.seconds);
}

std::string Utilities::SecondsToMinutesFormat(double seconds) {
  const ClockParts parts = SplitClock(seconds);
  return std::to_string(parts.minutes) + ":" + GeneralFormat(parts.seconds);
}

std::string Utilities::ColorToHex(Color32 color) {
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  for (const std::uint8_t channel : {color.r, color.g, color.b}) {
    text += kDigits[channel >> 4U];
    text += kDigits[channel & 0x0FU];
  }
  return text;
}

Color Utilities::HexToColor(const std::string& hex) {
  if (hex.size() < 6) {
    throw std::invalid_argument("colour code \"" + hex + "\" is shorter than six hex digits");
  }
  if (hex.front() == '#') {
    throw std::invalid_argument("colour code \"" + hex + "\" must be written without '#'");
  }
  const std::string_view code(hex);
  Color color;
  color.r = ParseChannel(code.substr(0, 2), hex);
  color.g = ParseChannel(code.substr(2, 2), hex);
  color.b = ParseChannel(code.substr(4, 2), hex);
  color.a = 1.0F;
  return color;
}

}  // namespace skyhop
