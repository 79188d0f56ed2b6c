#pragma once

#include <cstdint>
#include <string>

namespace skyhop {

// One press the command line asks for: what to press (a button's name, a key, or a swipe) and
// the frame from which on to press it.
struct ScriptedPress {
  std::string what;
  std::int64_t frame = 1;
};

}  // namespace skyhop
