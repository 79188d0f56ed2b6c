#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class MeshRenderer;

// The flat mark left where the player lands: it grows and fades, then frees itself.
class SquareController final : public Cloneable<SquareController> {
 public:
  static constexpr float kFadingSeconds = 1.0F;
  static constexpr double kHoldSeconds = 0.25;

  Ref<MeshRenderer> meshRenderer;

  // (Re)starts the grow-and-fade from the mark's own colour.
  void ScaleAndFadeOut();

 private:
  Routine CRScaleAndFadeOut();
};

}  // namespace skyhop
