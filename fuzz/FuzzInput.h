#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace skyhop {

// libFuzzer's bytes seen as text, which is what every reader under fuzz takes.
inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace skyhop
