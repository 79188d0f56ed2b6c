#pragma once

#include <charconv>

// Floating-point text conversions with the results of the desktop's <charconv>. Where the
// standard library has them (__cpp_lib_to_chars) they are the standard ones; the browser
// build's libc++ 13 has none, and the fallback below, built on the C library's correctly
// rounded printf and strtod, gives the same text and values. Whole numbers need none of this:
// std::from_chars and std::to_chars for integers are everywhere.
namespace skyhop::charconv {

// The shortest text that reads back as the same number, fixed or scientific, whichever is
// shorter (fixed on a tie), as std::to_chars(first, last, value).
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value);
// Scientific with `precision` digits after the point, as std::to_chars(..., scientific, p).
std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision);
// Reads the general format (fixed or scientific, "inf", "nan"), as std::from_chars.
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);

// The fallback itself, on every platform, so the desktop can hold it to the standard library.
namespace fallback {
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
}  // namespace fallback

}  // namespace skyhop::charconv
