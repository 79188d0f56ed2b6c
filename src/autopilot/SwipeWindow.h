#pragma once

#include <optional>
#include <vector>

namespace skyhop {

// A stretch of the run along z, [start, end].
struct RunSpan {
  float start = 0.0F;
  float end = 0.0F;
  [[nodiscard]] float Middle() const { return (start + end) * 0.5F; }
  [[nodiscard]] float Length() const { return end - start; }
};

// A platform as it is seen from the run: where it lies along z and the obstacles standing on it.
struct SeenPlatform {
  float lane = 0.0F;
  RunSpan span;
  std::vector<RunSpan> obstacles;
};

// The jump as it feels: how far one frame carries the player, and how many frames pass from
// the swipe to the landing test.
struct JumpFeel {
  float stepPerFrame = 0.0F;
  int framesToLanding = 1;
  [[nodiscard]] float Length() const { return stepPerFrame * static_cast<float>(framesToLanding); }
};

// Where along z the player may be in the frame its swipe is read so that it leaves `from`
// before any obstacle there reaches it and lands on `to` clear of `to`'s obstacles. `margin`
// keeps that far from every edge. Empty when no such place exists.
[[nodiscard]] std::optional<RunSpan> TakeoffWindow(const SeenPlatform& from, const SeenPlatform& to,
                                                   const JumpFeel& jump, float margin);

}  // namespace skyhop
