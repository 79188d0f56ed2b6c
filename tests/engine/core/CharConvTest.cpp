#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/CharConv.h"

namespace skyhop {
namespace {

// The fallback is what the browser build runs; the desktop's <charconv> is the reference.

template <class Number>
std::string Text(std::to_chars_result (*write)(char*, char*, Number), Number value) {
  std::array<char, 512> buffer{};
  const auto result = write(buffer.data(), buffer.data() + buffer.size(), value);
  EXPECT_EQ(result.ec, std::errc());
  return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

template <class Number>
std::string StdText(Number value) {
  std::array<char, 512> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

std::to_chars_result FallbackDouble(char* first, char* last, double value) {
  return charconv::fallback::ToChars(first, last, value);
}
std::to_chars_result FallbackFloat(char* first, char* last, float value) {
  return charconv::fallback::ToChars(first, last, value);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const std::vector<double> kDoubles = {0.0,
                                      -0.0,
                                      1.0,
                                      -1.0,
                                      60.0,
                                      2.0,
                                      0.5,
                                      0.1,
                                      0.2,
                                      0.3,
                                      1.0 / 3.0,
                                      2.0 / 3.0,
                                      59.6,
                                      59.5,
                                      123.456,
                                      1e-3,
                                      1e-4,
                                      1e-5,
                                      1e15,
                                      1e16,
                                      1e17,
                                      1e21,
                                      1e22,
                                      1e23,
                                      2e21,
                                      1.5e21,
                                      1.2345678901234567e21,
                                      123456789012345678.0,
                                      9007199254740993.0,
                                      36028797018963968.0,
                                      5e-324,
                                      2.2250738585072014e-308,
                                      2.2250738585072009e-308,
                                      1.7976931348623157e308,
                                      std::ldexp(1.0, 60),
                                      std::ldexp(1.0, -60),
                                      std::ldexp(1.0, 1000),
                                      std::ldexp(1.0, -1000),
                                      9.5367431640625e-07,
                                      1.0000000000000002,
                                      0.9999999999999999,
                                      100.0,
                                      1000.0,
                                      123456.0,
                                      1234567.0,
                                      0.015625,
                                      3.14159265358979,
                                      299792.458,
                                      kInf,
                                      -kInf,
                                      kNaN,
                                      -kNaN};

const std::vector<float> kFloats = {0.0F,
                                    -0.0F,
                                    1.0F,
                                    -1.0F,
                                    0.1F,
                                    0.2F,
                                    0.3F,
                                    1.0F / 3.0F,
                                    13.0F,
                                    200.0F,
                                    1e30F,
                                    1e10F,
                                    7e9F,
                                    1.5e12F,
                                    1.2345678e15F,
                                    16777216000.0F,
                                    1e-3F,
                                    1e-4F,
                                    1e-5F,
                                    1e-45F,
                                    1.17549435e-38F,
                                    3.4028235e38F,
                                    std::ldexp(1.0F, 30),
                                    std::ldexp(1.0F, -30),
                                    std::ldexp(1.0F, 90),
                                    0.05F,
                                    2.5F,
                                    1.005F,
                                    3.14159F,
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::quiet_NaN()};

// Random bit patterns over the whole range, seeded: a fixed set of awkward values.
template <class Number, class Bits>
std::vector<Number> Scattered(std::uint32_t seed, int count) {
  std::mt19937_64 random(seed);
  std::vector<Number> values;
  while (static_cast<int>(values.size()) < count) {
    const auto value = std::bit_cast<Number>(static_cast<Bits>(random()));
    if (std::isfinite(value)) {
      values.push_back(value);
    }
  }
  return values;
}

TEST(CharConvFallbackTest, ShortestTextOfADoubleIsTheStandardOne) {
  for (const double value : kDoubles) {
    EXPECT_EQ(Text(FallbackDouble, value), StdText(value)) << StdText(value);
  }
  for (const double value : Scattered<double, std::uint64_t>(7, 20000)) {
    ASSERT_EQ(Text(FallbackDouble, value), StdText(value));
  }
}

TEST(CharConvFallbackTest, ShortestTextOfAFloatIsTheStandardOne) {
  for (const float value : kFloats) {
    EXPECT_EQ(Text(FallbackFloat, value), StdText(value)) << StdText(value);
  }
  for (const float value : Scattered<float, std::uint32_t>(7, 20000)) {
    ASSERT_EQ(Text(FallbackFloat, value), StdText(value));
  }
}

TEST(CharConvFallbackTest, ScientificTextIsTheStandardOne) {
  for (const int precision : {0, 2, 6, 16}) {
    for (const double value : kDoubles) {
      std::array<char, 512> ours{};
      std::array<char, 512> theirs{};
      const auto a = charconv::fallback::ToCharsScientific(ours.data(), ours.data() + ours.size(),
                                                           value, precision);
      const auto b = std::to_chars(theirs.data(), theirs.data() + theirs.size(), value,
                                   std::chars_format::scientific, precision);
      EXPECT_EQ(std::string_view(ours.data(), static_cast<std::size_t>(a.ptr - ours.data())),
                std::string_view(theirs.data(), static_cast<std::size_t>(b.ptr - theirs.data())))
          << value << " at " << precision;
    }
  }
}

TEST(CharConvFallbackTest, AShortBufferIsRefusedAsTheStandardRefusesIt) {
  std::array<char, 4> buffer{};
  const auto result =
      charconv::fallback::ToChars(buffer.data(), buffer.data() + buffer.size(), 123.456);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
  EXPECT_EQ(result.ptr, buffer.data() + buffer.size());
}

template <class Number>
auto Bits(Number value) {
  using Word = std::conditional_t<sizeof(Number) == 8, std::uint64_t, std::uint32_t>;
  return std::bit_cast<Word>(value);
}

template <class Number>
void ExpectSameRead(std::string_view text) {
  Number ours = 42;
  Number theirs = 42;
  const auto a = charconv::fallback::FromChars(text.data(), text.data() + text.size(), ours);
  const auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
  EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
  EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << '"' << text << '"';
  EXPECT_EQ(std::isnan(ours), std::isnan(theirs)) << '"' << text << '"';
  if (!std::isnan(theirs)) {
    EXPECT_EQ(Bits(ours), Bits(theirs)) << '"' << text << '"';
  }
}

TEST(CharConvFallbackTest, ReadingGivesTheStandardValueEndAndError) {
  const std::vector<std::string_view> texts = {"0",
                                               "-0",
                                               "1",
                                               "-1",
                                               "0.1",
                                               "1.5",
                                               ".5",
                                               "5.",
                                               "1e5",
                                               "1E5",
                                               "1e+5",
                                               "1e-5",
                                               "1e",
                                               "1e+",
                                               "1ex",
                                               "2.5e-3x",
                                               "60 ",
                                               " 1",
                                               "+1",
                                               "-",
                                               ".",
                                               "",
                                               "abc",
                                               "1.7976931348623157e308",
                                               "1.7976931348623159e308",
                                               "1e400",
                                               "-1e400",
                                               "1e-400",
                                               "4.9e-324",
                                               "2e-324",
                                               "3e-324",
                                               "1e-45",
                                               "1e-46",
                                               "3.4028235e38",
                                               "3.5e38",
                                               "0.000000000000000000000000000001",
                                               "123456789012345678901234567890",
                                               "0.30000000000000004",
                                               "1.00000000000000011102230246251565",
                                               "inf",
                                               "-inf",
                                               "INF",
                                               "infinity",
                                               "Infinityx",
                                               "infin",
                                               "nan",
                                               "-nan",
                                               "NaN",
                                               "nan(123)",
                                               "nan(",
                                               "0x10",
                                               "1.2.3",
                                               "00012",
                                               "1__2",
                                               "9007199254740993",
                                               "0e0",
                                               "0e999999"};
  for (const std::string_view text : texts) {
    ExpectSameRead<double>(text);
    ExpectSameRead<float>(text);
  }
}

TEST(CharConvFallbackTest, ShortestTextReadsBackToTheSameBits) {
  for (const double value : Scattered<double, std::uint64_t>(11, 5000)) {
    const std::string text = Text(FallbackDouble, value);
    double read = 0.0;
    charconv::fallback::FromChars(text.data(), text.data() + text.size(), read);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(value)) << text;
  }
}

}  // namespace
}  // namespace skyhop
