#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "autopilot/Finger.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace skyhop {

class Button;

// Taps named buttons of the screens in turn, through the pointer as a finger would, each once
// its screen has had time to come in: brings a panel up for a screenshot or a look from the
// command line. A name no screen shows yet is waited for.
class ScriptedTaps final : public Cloneable<ScriptedTaps> {
 public:
  // Every screen's entry tweens are over by then.
  static constexpr double kSettleSeconds = 1.2;

  std::vector<std::string> buttons;  // names, tapped in this order

 protected:
  void Update() override;

 private:
  Finger finger_;
  Ref<Button> tapping_;
  std::size_t next_ = 0;
  double waited_ = 0.0;
};

}  // namespace skyhop
