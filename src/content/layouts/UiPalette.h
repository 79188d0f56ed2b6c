#pragma once

#include "engine/core/Color.h"

// The screens' colours and sizes (layout units of the 1080 x 1920 reference). Each button keeps
// its colour role on every screen.
namespace skyhop::ui_palette {

[[nodiscard]] constexpr Color Hex(unsigned rgb, float alpha = 1.0F) {
  return {static_cast<float>((rgb >> 16U) & 0xFFU) / 255.0F,
          static_cast<float>((rgb >> 8U) & 0xFFU) / 255.0F,
          static_cast<float>(rgb & 0xFFU) / 255.0F, alpha};
}

inline constexpr Color kGo = Hex(0x3DD37A);
inline constexpr Color kGoLip = Hex(0x2AA85C);
inline constexpr Color kGold = Hex(0xFFC53D);
inline constexpr Color kGoldLip = Hex(0xE0A419);
inline constexpr Color kRevive = Hex(0xFF5C7A);
inline constexpr Color kReviveLip = Hex(0xD93F5E);
inline constexpr Color kNeutralIcon = Hex(0x5B6B8C);
inline constexpr Color kNeutralLip = Hex(0xC9D1DE);
inline constexpr Color kMagnetBar = Hex(0x4DA3FF);
inline constexpr Color kShieldBar = Hex(0xA77BFF);
inline constexpr Color kTrack = Hex(0xE3E8F0);
inline constexpr Color kWhite = Hex(0xFFFFFF);
inline constexpr Color kPanel = Hex(0xFFFFFF, 0.9F);
inline constexpr Color kShadow = Hex(0x000000, 0.18F);
inline constexpr Color kTextShadow = Hex(0x1B2440, 0.55F);
inline constexpr Color kDim = Hex(0x141B33, 0.55F);
inline constexpr Color kInk = Hex(0x3A4766);

inline constexpr float kSafeMargin = 48.0F;
inline constexpr float kTopSafeMargin = 96.0F;
inline constexpr float kPanelRadius = 48.0F;
inline constexpr float kLip = 10.0F;
inline constexpr float kTitleSize = 150.0F;
inline constexpr float kHeadingSize = 110.0F;
inline constexpr float kLabelSize = 64.0F;
inline constexpr float kButtonTextSize = 60.0F;
inline constexpr float kSmallSize = 40.0F;
inline constexpr float kRoundButton = 150.0F;
inline constexpr float kRoundIcon = 70.0F;

}  // namespace skyhop::ui_palette
