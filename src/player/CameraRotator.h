#pragma once

#include "engine/core/Component.h"

namespace skyhop {

// Turns its object slowly about the vertical axis (a backdrop that drifts while you play).
class CameraRotator final : public Cloneable<CameraRotator> {
 public:
  static constexpr float kDegreesPerSecond = 10.0F;

 protected:
  void Update() override;
};

}  // namespace skyhop
