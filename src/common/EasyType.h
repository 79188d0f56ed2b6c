#pragma once

#include "common/SharedEnums.h"

namespace skyhop {

// The easing curves of the game's tweens, each mapping progress t to an eased value; t is
// not clamped, so values outside 0..1 extrapolate.
class EasyType {
 public:
  EasyType() = delete;

  // t itself.
  static float Liner(float t);
  // t squared.
  static float EaseInQuad(float t);
  // Decelerating quadratic.
  static float EaseOutQuad(float t);
  // Quadratic in, then out, switching at t = 0.5.
  static float EaseInOutQuad(float t);
  // t cubed.
  static float EaseInCubic(float t);
  // Decelerating cubic.
  static float EaseOutCubic(float t);
  // Cubic in, then out, switching at t = 0.5.
  static float EaseInOutCubic(float t);
  // t to the fourth.
  static float EaseInQuart(float t);
  // Decelerating quartic.
  static float EaseOutQuart(float t);
  // Quartic in, then out, switching at t = 0.5.
  static float EaseInOutQuart(float t);
  // t to the fifth.
  static float EaseInQuint(float t);
  // Decelerating quintic.
  static float EaseOutQuint(float t);
  // Quintic in, then out, switching at t = 0.5.
  static float EaseInOutQuint(float t);
  // Wobbles before settling at 1; not a number at t = 0.
  static float EaseInElastic(float t);
  // Overshoots and wobbles out of 0; not a number at t = 1.
  static float EaseOutElastic(float t);
  // Wobbles around both ends; not a number at t = 0.5.
  static float EaseInOutElastic(float t);
  // Overshoots 1 by about a tenth before settling there.
  static float EaseOutBack(float t);

  // The curve lerpType names, applied to t; t unchanged for Liner or an unknown value.
  static float MatchedLerpType(LerpType lerpType, float t);
};

}  // namespace skyhop
