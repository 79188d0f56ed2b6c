#pragma once

#include <cstdint>

namespace skyhop {

// Ad networks an interstitial could come from. The game shows no advertisements, so only a
// placeholder network exists besides none.
enum class InterstitialAdType : std::int32_t {
  NONE = 0,
  HOUSE = 1,
};

}  // namespace skyhop
