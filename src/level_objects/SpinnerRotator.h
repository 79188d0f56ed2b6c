#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace skyhop {

// Turns a spinner obstacle's rotating part about its up axis, at a speed and direction drawn
// anew every time the spinner is switched on.
class SpinnerRotator final : public Cloneable<SpinnerRotator> {
 public:
  float minRotatingSpeed = 20.0F;   // degrees per second
  float maxRotatingSpeed = 150.0F;  // degrees per second
  Ref<GameObject> spinnerTrans;

 protected:
  void OnEnable() override;

 private:
  Routine CRSpin();
};

}  // namespace skyhop
