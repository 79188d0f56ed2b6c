#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace skyhop {

// Level-design tool: carries the player through the level at the run's speed, in the lane of
// the platform ahead, untouched by obstacles and gaps, until it reaches the finish.
class FlyThroughPilot final : public Cloneable<FlyThroughPilot> {
 public:
  // How quickly the pilot slides over to the next lane, in units per second.
  static constexpr float kLaneSlideSpeed = 40.0F;
  // How far ahead of the player the pilot looks for the platform to line up with.
  static constexpr float kLookAhead = 2.0F;

  // Called once, in the frame the player reaches the finish.
  std::function<void()> onFinished;

  [[nodiscard]] bool HasFinished() const { return finished_; }

 protected:
  // The pilot carries the player: the player's own running, swipes, hits and falls are off.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool finished_ = false;
};

}  // namespace skyhop
