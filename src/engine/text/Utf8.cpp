#include "engine/text/Utf8.h"

#include <cstdint>

namespace skyhop {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte announces, or 0 for a byte that cannot start one.
int SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) {
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    return 4;
  }
  return 0;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  decoded.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      decoded.push_back(kReplacement);
      ++i;
      continue;
    }
    if (length == 1) {
      decoded.push_back(lead);
      ++i;
      continue;
    }
    char32_t code = lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!valid || code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) ||
        code > 0x10FFFF) {
      decoded.push_back(kReplacement);
      ++i;
      continue;
    }
    decoded.push_back(code);
    i += static_cast<std::size_t>(length);
  }
  return decoded;
}

}  // namespace skyhop
