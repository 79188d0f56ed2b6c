#pragma once

#include "common/SharedEnums.h"
#include "engine/core/Color.h"

// The game's colours: bright, flat and readable on a small screen.
namespace skyhop::palette {

// Top and side colours of each platform look.
struct PlatformLook {
  Color top;
  Color side;
};
[[nodiscard]] PlatformLook ForPlatform(PlatformType type);

inline constexpr Color kCoinGold{1.0F, 0.80F, 0.16F, 1.0F};
inline constexpr Color kCoinRim{0.93F, 0.58F, 0.10F, 1.0F};
inline constexpr Color kMagnetRed{0.95F, 0.22F, 0.25F, 1.0F};
inline constexpr Color kMagnetTip{0.92F, 0.94F, 0.97F, 1.0F};
inline constexpr Color kShieldBlue{0.25F, 0.72F, 1.0F, 1.0F};
inline constexpr Color kShieldRim{0.95F, 0.98F, 1.0F, 1.0F};
inline constexpr Color kSpikeSteel{0.46F, 0.50F, 0.58F, 1.0F};
inline constexpr Color kSpikeTip{0.93F, 0.95F, 0.98F, 1.0F};
inline constexpr Color kSpinnerHub{0.30F, 0.32F, 0.40F, 1.0F};
inline constexpr Color kSpinnerBlade{1.0F, 0.36F, 0.30F, 1.0F};
inline constexpr Color kFireOuter{1.0F, 0.38F, 0.10F, 1.0F};
inline constexpr Color kFireInner{1.0F, 0.85F, 0.25F, 1.0F};
inline constexpr Color kIceBody{0.62F, 0.90F, 1.0F, 1.0F};
inline constexpr Color kIceEdge{0.92F, 0.99F, 1.0F, 1.0F};
inline constexpr Color kFinishStripeDark{0.16F, 0.17F, 0.22F, 1.0F};
inline constexpr Color kFinishStripeLight{0.98F, 0.98F, 0.98F, 1.0F};
inline constexpr Color kPlayerBody{1.0F, 0.62F, 0.22F, 1.0F};
inline constexpr Color kPlayerFace{0.18F, 0.16F, 0.22F, 1.0F};
inline constexpr Color kSkyTopDefault{0.36F, 0.70F, 1.0F, 1.0F};
inline constexpr Color kSkyBottomDefault{0.80F, 0.93F, 1.0F, 1.0F};
// The character screen's stage and its sky.
inline constexpr Color kShowcaseSkyTop{0.45F, 0.76F, 1.0F, 1.0F};
inline constexpr Color kShowcaseSkyBottom{1.0F, 0.90F, 0.95F, 1.0F};
inline constexpr Color kStageTop{1.0F, 0.97F, 0.92F, 1.0F};
inline constexpr Color kStageSide{0.66F, 0.56F, 0.98F, 1.0F};
inline constexpr Color kStageGold{1.0F, 0.77F, 0.24F, 1.0F};
inline constexpr Color kStageGoldRim{1.0F, 0.93F, 0.70F, 1.0F};
inline constexpr Color kHillNear{0.55F, 0.86F, 0.62F, 1.0F};
inline constexpr Color kHillFar{0.62F, 0.80F, 0.90F, 1.0F};
inline constexpr Color kCloud{1.0F, 1.0F, 1.0F, 1.0F};
inline constexpr Color kCloudSea{0.84F, 0.87F, 1.0F, 1.0F};

}  // namespace skyhop::palette
