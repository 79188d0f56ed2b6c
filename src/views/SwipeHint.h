#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class Image;
class RectTransform;

// Teaches the one rule on a new save: on level 1, a hand slides the way to swipe at the moment
// a swipe would land, until the player has made `hopsToTeach` hops. Then the save remembers it
// was taught and the hint never shows again. It only looks at the run; it changes nothing there.
class SwipeHint final : public Cloneable<SwipeHint> {
 public:
  // Seconds of running before the swipe's window that the hint comes up.
  static constexpr float kLeadSeconds = 0.4F;
  // One slide of the hand the way to swipe, repeated while the hint shows.
  static constexpr float kSlideSeconds = 0.7F;
  static constexpr float kSlideDistance = 240.0F;
  // The arrow stands this far to the side it points to.
  static constexpr float kArrowOffset = 175.0F;

  int hopsToTeach = 3;
  // The hint (the hand and its arrow) and the arrow's glyph, which turns the way to swipe.
  Ref<RectTransform> hintTrans;
  Ref<RectTransform> handTrans;
  Ref<Image> arrowImage;
  char32_t leftArrowGlyph = 0;
  char32_t rightArrowGlyph = 0;

  // Whether the save says the swipe was taught (any other value than 1 means not yet).
  [[nodiscard]] bool IsTaught() const;
  // Whether the hint shows now, and which way it points.
  [[nodiscard]] bool IsShowing() const { return showing_; }
  [[nodiscard]] bool PointsLeft() const { return toLeft_; }
  // Hops made while the hint was teaching.
  [[nodiscard]] int HopsTaught() const { return hops_; }

 protected:
  void LateUpdate() override;

 private:
  // Whether to swipe left now, if this is the moment to swipe; empty when it is not.
  [[nodiscard]] std::optional<bool> SwipeMoment() const;
  void Show(bool shown, bool toLeft);
  void Animate();

  bool showing_ = false;
  bool toLeft_ = false;
  bool wasFlipping_ = false;
  int hops_ = 0;
  float slideElapsed_ = 0.0F;
};

}  // namespace skyhop
