#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace skyhop {

// The flat mark a landing leaves: it widens to twice its size while fading out, then puts its
// size and colour back and switches itself off, ready for the next landing.
class SquareController final : public Cloneable<SquareController> {
 public:
  // Seconds of the grow-and-fade; the mark then stays invisible a moment before freeing itself.
  static constexpr float kFadingSeconds = 1.0F;
  static constexpr double kHoldSeconds = 0.25;

  // The mark's renderer; its own material copy carries the colour that fades.
  Ref<MeshRenderer> meshRenderer;

  // (Re)starts the grow-and-fade from the mark's flat starting size.
  void ScaleAndFadeOut();

 private:
  Routine CRScaleAndFadeOut();
  [[nodiscard]] Color CurrentColor();
  void SetColor(const Color& color);
};

}  // namespace skyhop
