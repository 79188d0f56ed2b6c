#pragma once

#include <string>
#include <string_view>

namespace skyhop {

// The code points of a UTF-8 string; malformed bytes read as U+FFFD, so bad text still shows.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);

}  // namespace skyhop
