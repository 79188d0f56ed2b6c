/*
 * Keeps a group's alpha between 0 and 1, storing NaN as 0.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace skyhop {

void CanvasGroup::SetAlpha(float alpha) {
  // NaN is caught first because std::clamp does not turn it into a bound.
  alpha_ = std::isnan(alpha) ? 0.0F : std::clamp(alpha, 0.0F, 1.0F);
}

}  // namespace skyhop
