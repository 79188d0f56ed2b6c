#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace skyhop {

class PlatformController;
struct SeenPlatform;

// How well the autopilot plays.
enum class AutopilotSkill {
  Perfect,  // every swipe lands in the middle of its safe moment
  Human,    // each release comes up to 60 ms early or late
};

// Plays a level run the way a person does: it looks at the platforms and obstacles ahead, picks
// the moment in which a swipe lands safely, and presses, drags and releases the pointer like a
// finger. Its timing errors come from its own random source, so the level a seed makes is the
// same with and without it.
class Autopilot final : public Cloneable<Autopilot> {
 public:
  // The spread of a human release, either side of the aimed moment.
  static constexpr float kHumanTimingError = 0.060F;
  // Frames the finger is down before it lets go.
  static constexpr int kPressLeadFrames = 6;
  // Keeps clear of the exact edges of a safe moment.
  static constexpr float kEdgeMargin = 0.05F;
  // The drag, as a share of the screen's width.
  static constexpr float kSwipeWidth = 0.4F;

  AutopilotSkill skill = AutopilotSkill::Perfect;
  std::uint64_t seed = 1;

  // Swipes released so far.
  [[nodiscard]] int SwipeCount() const { return swipes_; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  struct Plan {
    Ref<PlatformController> from;
    float targetZ = 0.0F;
    bool toLeft = false;
    bool pressed = false;
    int framesHeld = 0;
  };

  void PlanSwipe(PlatformController& from, float z, float step, int jumpFrames);
  void Drive(float z, float step, int jumpFrames);
  [[nodiscard]] glm::vec2 GesturePoint(bool toLeft, float progress) const;

  Random random_;
  std::optional<Plan> plan_;
  Ref<PlatformController> finishedWith_;
  std::optional<float> lastZ_;
  std::int64_t earliestReleaseFrame_ = 0;
  int swipes_ = 0;
};

}  // namespace skyhop
