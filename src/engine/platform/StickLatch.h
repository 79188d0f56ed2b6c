#pragma once

namespace skyhop {

// Turns one axis of an analogue stick into presses: one press per push past the dead zone, and
// none again until the stick has come back near the centre, so a held stick moves one lane.
class StickLatch {
 public:
  // Axis values run -1..1; the stick counts as pushed past kPush and back below kRelease.
  static constexpr float kPush = 0.55F;
  static constexpr float kRelease = 0.3F;

  // The axis' new value: -1 or +1 when it was just pushed that way, else 0.
  int Feed(float value);

 private:
  int held_ = 0;  // the way the stick is pushed now, 0 when within the release zone
};

}  // namespace skyhop
