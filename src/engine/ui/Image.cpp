/*
 * Setters that store a picture's data and switch the image to the matching kind in one call, plus
 * a fill amount that stays within 0 to 1.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Sprite.h"

namespace skyhop {

void Image::SetGradient(Color top, Color bottom) {
  kind_ = ImageKind::Gradient;
  gradientTop_ = top;
  gradientBottom_ = bottom;
}

void Image::SetIcon(char32_t codePoint) {
  kind_ = ImageKind::Icon;
  icon_ = codePoint;
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  kind_ = ImageKind::Sprite;
  sprite_ = std::move(sprite);
}

void Image::SetFillAmount(float amount) {
  // NaN compares false with both bounds, so std::clamp alone would not replace it.
  fillAmount_ = std::isnan(amount) ? 0.0F : std::clamp(amount, 0.0F, 1.0F);
}

}  // namespace skyhop
