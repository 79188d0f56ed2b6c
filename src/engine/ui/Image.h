#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace skyhop {

class Sprite;

// What an image draws in its rectangle.
enum class ImageKind {
  Solid,        // a flat rectangle
  RoundedRect,  // a rectangle with rounded corners (CornerRadius)
  Circle,       // a circle, or a capsule when the rectangle is not square
  Gradient,     // a vertical blend from the top colour to the bottom colour (corners may round)
  Icon,         // one glyph of the icon font, fitted into the rectangle
  Sprite,       // an RGBA picture, stretched or fitted (PreserveAspect)
};

// How a fill amount below 1 cuts the image.
enum class FillMethod {
  Horizontal,  // keeps a part of the width, from the left or the right
  Vertical,    // keeps a part of the height, from the bottom or the top
  Radial,      // keeps a sector about the centre, like a clock hand sweeping
};

// Where the kept part starts: the side for linear fills; for radial ones the direction from
// the centre where the sweep begins.
enum class FillOrigin { Left, Right, Bottom, Top };

// A picture filling its element's rectangle: a shape, an icon or a sprite, in a colour, with
// a fill amount for bars and countdown rings.
class Image final : public Cloneable<Image> {
 public:
  [[nodiscard]] ImageKind Kind() const { return kind_; }
  void SetKind(ImageKind kind) { kind_ = kind; }
  // Multiplies everything the image draws (sprites and gradients included).
  [[nodiscard]] Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Layout units; clamped to half the shorter side when drawn.
  [[nodiscard]] float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius) { cornerRadius_ = radius; }
  [[nodiscard]] Color GradientTop() const { return gradientTop_; }
  [[nodiscard]] Color GradientBottom() const { return gradientBottom_; }
  void SetGradient(Color top, Color bottom);
  // The icon font's code point drawn by ImageKind::Icon.
  [[nodiscard]] char32_t IconCodePoint() const { return icon_; }
  void SetIcon(char32_t codePoint);
  [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  // Sprites keep their width-to-height ratio inside the rectangle, centred.
  [[nodiscard]] bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  // The part of the image drawn, 0 to 1; values outside are clamped, NaN reads as 0.
  [[nodiscard]] float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  [[nodiscard]] FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  [[nodiscard]] FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  // Radial fills sweep clockwise (the default) or counter-clockwise.
  [[nodiscard]] bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  // Whether a tap on the image stops here (true by default): it reaches the button on this
  // object or above it, or else nothing.
  [[nodiscard]] bool CatchesTaps() const { return catchesTaps_; }
  void SetCatchesTaps(bool catches) { catchesTaps_ = catches; }

 private:
  ImageKind kind_ = ImageKind::Solid;
  Color color_;
  float cornerRadius_ = 0.0F;
  Color gradientTop_;
  Color gradientBottom_{0.0F, 0.0F, 0.0F, 1.0F};
  char32_t icon_ = 0;
  std::shared_ptr<const Sprite> sprite_;
  bool preserveAspect_ = false;
  float fillAmount_ = 1.0F;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool fillClockwise_ = true;
  bool catchesTaps_ = true;
};

}  // namespace skyhop
