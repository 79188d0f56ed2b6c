#include "common/EasyType.h"

#include <cmath>

namespace skyhop {

namespace {

// The elastic curves take the sine, the product and the sum in double precision and round
// once at the end: the tuned wobble was made that way.
float ElasticTerm(float amplitude, float angle, double offset) {
  const double sine = std::sin(static_cast<double>(angle));
  return static_cast<float>(static_cast<double>(amplitude) * sine + offset);
}

}  // namespace

float EasyType::Liner(float t) {
  return t;
}

float EasyType::EaseInQuad(float t) {
  return t * t;
}

float EasyType::EaseOutQuad(float t) {
  return t * (2.0F - t);
}

float EasyType::EaseInOutQuad(float t) {
  if (t < 0.5F) {
    return 2.0F * t * t;
  }
  return -1.0F + (4.0F - 2.0F * t) * t;
}

float EasyType::EaseInCubic(float t) {
  return t * t * t;
}

float EasyType::EaseOutCubic(float t) {
  const float u = t - 1.0F;
  return u * u * u + 1.0F;
}

float EasyType::EaseInOutCubic(float t) {
  if (t < 0.5F) {
    return 4.0F * t * t * t;
  }
  return (t - 1.0F) * (2.0F * t - 2.0F) * (2.0F * t - 2.0F) + 1.0F;
}

float EasyType::EaseInQuart(float t) {
  return t * t * t * t;
}

float EasyType::EaseOutQuart(float t) {
  const float u = t - 1.0F;
  return 1.0F - u * u * u * u;
}

float EasyType::EaseInOutQuart(float t) {
  if (t < 0.5F) {
    return 8.0F * t * t * t * t;
  }
  const float u = t - 1.0F;
  return 1.0F - 8.0F * u * u * u * u;
}

float EasyType::EaseInQuint(float t) {
  return t * t * t * t * t;
}

float EasyType::EaseOutQuint(float t) {
  const float u = t - 1.0F;
  return 1.0F + u * u * u * u * u;
}

float EasyType::EaseInOutQuint(float t) {
  if (t < 0.5F) {
    return 16.0F * t * t * t * t * t;
  }
  const float u = t - 1.0F;
  return 1.0F + 16.0F * u * u * u * u * u;
}

float EasyType::EaseInElastic(float t) {
  return ElasticTerm(0.04F - 0.04F / t, 25.0F * t, 1.0);
}

float EasyType::EaseOutElastic(float t) {
  return ElasticTerm(0.04F * t / (t - 1.0F), 25.0F * (t - 1.0F), 0.0);
}

float EasyType::EaseInOutElastic(float t) {
  const float u = t - 0.5F;
  if (u < 0.0F) {
    return ElasticTerm(0.02F + 0.01F / u, 50.0F * u, 0.0);
  }
  return ElasticTerm(0.02F - 0.01F / u, 50.0F * u, 1.0);
}

float EasyType::EaseOutBack(float t) {
  constexpr float kOvershoot = 1.70158F;
  const float u = t - 1.0F;
  return 1.0F + u * u * ((kOvershoot + 1.0F) * u + kOvershoot);
}

float EasyType::MatchedLerpType(LerpType lerpType, float t) {
  switch (lerpType) {
    case LerpType::Liner:
      return Liner(t);
    case LerpType::EaseInQuad:
      return EaseInQuad(t);
    case LerpType::EaseOutQuad:
      return EaseOutQuad(t);
    case LerpType::EaseInOutQuad:
      return EaseInOutQuad(t);
    case LerpType::EaseInCubic:
      return EaseInCubic(t);
    case LerpType::EaseOutCubic:
      return EaseOutCubic(t);
    case LerpType::EaseInOutCubic:
      return EaseInOutCubic(t);
    case LerpType::EaseInQuart:
      return EaseInQuart(t);
    case LerpType::EaseOutQuart:
      return EaseOutQuart(t);
    case LerpType::EaseInOutQuart:
      return EaseInOutQuart(t);
    case LerpType::EaseInQuint:
      return EaseInQuint(t);
    case LerpType::EaseOutQuint:
      return EaseOutQuint(t);
    case LerpType::EaseInOutQuint:
      return EaseInOutQuint(t);
    case LerpType::EaseInElastic:
      return EaseInElastic(t);
    case LerpType::EaseOutElastic:
      return EaseOutElastic(t);
    case LerpType::EaseInOutElastic:
      return EaseInOutElastic(t);
  }
  // Values outside the enumeration (an old save, a typo in data) fall back to no easing.
  return t;
}

}  // namespace skyhop
