#include "engine/core/CharConv.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace skyhop::charconv {

namespace fallback {

namespace {

// The C library's printf into a string; the formats used here are short but %.0f of a large
// double is not, so the size is asked first.
template <class... Args>
std::string Print(const char* format, Args... args) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): printf is the correctly rounded source
  const int size = std::snprintf(nullptr, 0, format, args...);
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  std::snprintf(text.data(), text.size(), format, args...);
  text.resize(static_cast<std::size_t>(size));
  return text;
}

template <class Number>
Number Parse(const std::string& text) {
  if constexpr (std::is_same_v<Number, float>) {
    return std::strtof(text.c_str(), nullptr);
  } else {
    return std::strtod(text.c_str(), nullptr);
  }
}

// A positive finite number as whole digits times a power of ten.
struct Decimal {
  std::uint64_t digits = 0;
  int power = 0;
};

template <class Number>
bool ReadsBackAs(const Decimal& decimal, Number value) {
  return Parse<Number>(std::to_string(decimal.digits) + "e" + std::to_string(decimal.power)) ==
         value;
}

// The fewest digits that read back as the value, the nearest to it when several do. printf's
// correctly rounded digits are the nearest of their length; only where the value sits on a
// power of two, with a narrower gap below it than above, can they miss while the next digit
// string on the far side reads back.
template <class Number>
Decimal Shortest(Number value) {
  constexpr int kMostDigits = std::numeric_limits<Number>::max_digits10;
  Decimal found;
  for (int length = 1; length <= kMostDigits; ++length) {
    const std::string text = Print("%.*e", length - 1, static_cast<double>(value));
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : std::string());
    const int exponent = std::atoi(text.c_str() + e + 1);
    const Decimal nearest{std::stoull(digits), exponent - (length - 1)};
    if (ReadsBackAs(nearest, value)) {
      found = nearest;
      break;
    }
    const bool below = Parse<Number>(text) < value;
    const Decimal other{below ? nearest.digits + 1 : nearest.digits - 1, nearest.power};
    if (ReadsBackAs(other, value)) {
      found = other;
      break;
    }
  }
  while (found.digits % 10 == 0) {
    found.digits /= 10;
    ++found.power;
  }
  return found;
}

std::string Exponent(int exponent) {
  const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  return std::string(exponent < 0 ? "e-" : "e+") + (digits.size() < 2 ? "0" : "") + digits;
}

template <class Number>
std::string ShortestText(Number value) {
  const Decimal decimal = Shortest(value);
  const std::string digits = std::to_string(decimal.digits);
  const int count = static_cast<int>(digits.size());
  const int exponent = decimal.power + count - 1;

  std::string scientific = digits.substr(0, 1);
  if (count > 1) {
    scientific += "." + digits.substr(1);
  }
  scientific += Exponent(exponent);

  std::string fixed;
  if (decimal.power >= 0) {
    // Whole: the exact value, as the standard library writes it, not padded digits.
    fixed = Print("%.0f", static_cast<double>(value));
  } else if (exponent >= 0) {
    const std::size_t point = static_cast<std::size_t>(exponent) + 1;
    fixed = digits.substr(0, point) + "." + digits.substr(point);
  } else {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string SpecialText(double value) {
  if (std::isnan(value)) {
    return std::signbit(value) ? "-nan" : "nan";
  }
  return std::signbit(value) ? "-inf" : "inf";
}

std::to_chars_result Write(char* first, char* last, std::string_view text) {
  if (static_cast<std::size_t>(last - first) < text.size()) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

template <class Number>
std::to_chars_result WriteShortest(char* first, char* last, Number value) {
  if (!std::isfinite(value)) {
    return Write(first, last, SpecialText(value));
  }
  const std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) {
    return Write(first, last, sign + "0");
  }
  return Write(first, last, sign + ShortestText(std::fabs(value)));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool StartsWithWord(const char* at, const char* last, std::string_view word) {
  if (static_cast<std::size_t>(last - at) < word.size()) {
    return false;
  }
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = at[i];
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != word[i]) {
      return false;
    }
  }
  return true;
}

// Where the general format's number ends (first when there is none), and whether its digits
// hold anything but zeros: "-"? digits ("." digits)? (e [+-]? digits)?, the exponent only
// when whole.
const char* NumberEnd(const char* first, const char* last, bool& nonZero) {
  const char* at = first;
  if (at != last && *at == '-') {
    ++at;
  }
  bool anyDigit = false;
  nonZero = false;
  for (; at != last && IsDigit(*at); ++at) {
    anyDigit = true;
    nonZero = nonZero || *at != '0';
  }
  if (at != last && *at == '.') {
    ++at;
    for (; at != last && IsDigit(*at); ++at) {
      anyDigit = true;
      nonZero = nonZero || *at != '0';
    }
  }
  if (!anyDigit) {
    return first;
  }
  if (at != last && (*at == 'e' || *at == 'E')) {
    const char* exponent = at + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) {
      ++exponent;
    }
    if (exponent != last && IsDigit(*exponent)) {
      while (exponent != last && IsDigit(*exponent)) {
        ++exponent;
      }
      at = exponent;
    }
  }
  return at;
}

// "inf", "infinity" or "nan" with an optional "(chars)", any case, after an optional '-'.
const char* SpecialEnd(const char* first, const char* last) {
  const char* at = first != last && *first == '-' ? first + 1 : first;
  if (StartsWithWord(at, last, "infinity")) {
    return at + 8;
  }
  if (StartsWithWord(at, last, "inf")) {
    return at + 3;
  }
  if (!StartsWithWord(at, last, "nan")) {
    return first;
  }
  at += 3;
  if (at != last && *at == '(') {
    const char* close = at + 1;
    while (close != last && (IsDigit(*close) || *close == '_' || (*close >= 'a' && *close <= 'z') ||
                             (*close >= 'A' && *close <= 'Z'))) {
      ++close;
    }
    if (close != last && *close == ')') {
      return close + 1;
    }
  }
  return at;
}

template <class Number>
std::from_chars_result Read(const char* first, const char* last, Number& value) {
  bool nonZero = false;
  const char* end = NumberEnd(first, last, nonZero);
  const bool special = end == first;
  if (special) {
    end = SpecialEnd(first, last);
    if (end == first) {
      return {first, std::errc::invalid_argument};
    }
  }
  const Number read = Parse<Number>(std::string(first, end));
  // Too large becomes infinite, too small (but not zero) becomes zero: neither is stored.
  if (!special && (std::isinf(read) || (read == 0 && nonZero))) {
    return {end, std::errc::result_out_of_range};
  }
  value = read;
  return {end, std::errc()};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value) {
  return WriteShortest(first, last, value);
}

std::to_chars_result ToChars(char* first, char* last, float value) {
  return WriteShortest(first, last, value);
}

std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision) {
  if (!std::isfinite(value)) {
    return Write(first, last, SpecialText(value));
  }
  return Write(first, last, Print("%.*e", precision, value));
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return Read(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return Read(first, last, value);
}

}  // namespace fallback

#if defined(__cpp_lib_to_chars)

std::to_chars_result ToChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}

#else

std::to_chars_result ToChars(char* first, char* last, double value) {
  return fallback::ToChars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, float value) {
  return fallback::ToChars(first, last, value);
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision) {
  return fallback::ToCharsScientific(first, last, value, precision);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return fallback::FromChars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return fallback::FromChars(first, last, value);
}

#endif

}  // namespace skyhop::charconv
