#pragma once

#include <cstdint>

namespace skyhop {

// The ad networks a banner, an interstitial or a rewarded advertisement could come from. The game
// shows no advertisements, so only a placeholder network exists besides none.
enum class BannerAdType : std::int32_t {
  NONE = 0,
  HOUSE = 1,
};

enum class InterstitialAdType : std::int32_t {
  NONE = 0,
  HOUSE = 1,
};

enum class RewardedAdType : std::int32_t {
  NONE = 0,
  HOUSE = 1,
};

}  // namespace skyhop
