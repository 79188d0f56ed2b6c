#pragma once

#include "engine/core/Component.h"

namespace skyhop {

// Turns its object slowly about the vertical axis (a backdrop that drifts while you play).
// Nothing carries it yet: the scenes' sky is a gradient fixed to the screen, so there is no
// backdrop to drift, and turning anything else they show would change its pictures.
class CameraRotator final : public Cloneable<CameraRotator> {
 public:
  static constexpr float kDegreesPerSecond = 10.0F;

 protected:
  void Update() override;
};

}  // namespace skyhop
