#include "autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "autopilot/SeenRun.h"
#include "autopilot/SwipeWindow.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "level_objects/PlatformController.h"
#include "level_objects/PoolManager.h"
#include "player/PlayerController.h"
#include "run/PlayerParamsConfiguration.h"

namespace skyhop {

using seen_run::NextPlatform;
using seen_run::PlatformAt;
using seen_run::See;

namespace {
// A lane switch's landing is judged one frame after its last arc point (N points: N + 1 frames
// after the swipe), and control returns two frames after that.
constexpr int kFramesUntilControl = 2;
// Mixes the run's seed so the autopilot's draws never line up with the game's own.
constexpr std::uint64_t kSeedSalt = 0x9E3779B97F4A7C15ULL;
}  // namespace

void Autopilot::Start() {
  random_.Seed(seed ^ kSeedSalt);
}

void Autopilot::LateUpdate() {
  const PlayerController* player = PlayerController::Instance(GetEngine());
  const PoolManager* pools = PoolManager::Instance(GetEngine());
  if (player == nullptr || pools == nullptr || player->PlayerParams() == nullptr ||
      !player->IsLiving()) {
    lastZ_.reset();
    return;
  }
  const glm::vec3 position = player->GetTransform().Position();
  const float step = lastZ_ ? position.z - *lastZ_ : 0.0F;
  lastZ_ = position.z;
  if (step <= 0.0F) {
    return;  // standing still: nothing to time yet
  }
  const int jumpFrames = static_cast<int>(player->PlayerParams()->PlayerJumpingPoints()) + 1;
  const std::int64_t nextFrame = GetEngine().Clock().FrameCount() + 1;
  if (!plan_ && nextFrame >= earliestReleaseFrame_) {
    PlatformController* from = PlatformAt(*pools, position.x, position.z);
    if (from != nullptr && from != finishedWith_.Get()) {
      PlanSwipe(*from, position.z, step, jumpFrames);
    }
  }
  if (plan_) {
    Drive(position.z, step, jumpFrames);
  }
}

void Autopilot::PlanSwipe(PlatformController& from, float z, float step, int jumpFrames) {
  const PlatformController* to = NextPlatform(*PoolManager::Instance(GetEngine()), from);
  if (to == nullptr) {
    return;  // not laid yet; look again next frame
  }
  if (std::abs(to->GetTransform().Position().x - from.GetTransform().Position().x) < 0.5F) {
    finishedWith_ = &from;  // the same lane runs on: nothing to do
    return;
  }
  const PoolManager& pools = *PoolManager::Instance(GetEngine());
  const SeenPlatform seenFrom = See(pools, from);
  const SeenPlatform seenTo = See(pools, *to);
  const JumpFeel jump{step, jumpFrames};
  const std::optional<RunSpan> window = TakeoffWindow(seenFrom, seenTo, jump, kEdgeMargin);
  // With no safe moment at all, the middle of the jump's reach is the best hope.
  float target = window ? window->Middle()
                        : 0.5F * (seenTo.span.start + std::min(seenFrom.span.end, seenTo.span.end) -
                                  jump.Length());
  if (skill == AutopilotSkill::Human) {
    const float speed = step / std::max(GetEngine().Clock().DeltaTime(), 1e-6F);
    target += speed * random_.Range(-kHumanTimingError, kHumanTimingError);
  }
  Plan plan;
  plan.from = &from;
  plan.targetZ = std::max(target, z + step);
  plan.toLeft = seenTo.lane < seenFrom.lane;
  plan_ = plan;
}

void Autopilot::Drive(float z, float step, int jumpFrames) {
  Plan& plan = *plan_;
  Pointer& pointer = GetEngine().Input();
  const float framesLeft = (plan.targetZ - z) / step;
  if (!plan.pressed) {
    if (framesLeft > static_cast<float>(kPressLeadFrames)) {
      return;
    }
    pointer.QueuePress(GesturePoint(plan.toLeft, 0.0F));
    plan.pressed = true;
    return;
  }
  ++plan.framesHeld;
  // Let go in the frame whose position lies nearest the aim (the release is read next frame).
  if (framesLeft > 1.5F) {
    const float progress =
        std::min(1.0F, static_cast<float>(plan.framesHeld) / static_cast<float>(kPressLeadFrames));
    pointer.QueueMove(GesturePoint(plan.toLeft, progress));
    return;
  }
  pointer.QueueRelease(GesturePoint(plan.toLeft, 1.0F));
  ++swipes_;
  const std::int64_t swipeFrame = GetEngine().Clock().FrameCount() + 1;
  earliestReleaseFrame_ = swipeFrame + jumpFrames + kFramesUntilControl;
  finishedWith_ = plan.from;
  plan_.reset();
}

glm::vec2 Autopilot::GesturePoint(bool toLeft, float progress) const {
  const Screen& screen = GetEngine().GetScreen();
  const auto width = static_cast<float>(screen.width);
  const float half = width * kSwipeWidth * 0.5F;
  const float from = toLeft ? width * 0.5F + half : width * 0.5F - half;
  const float to = toLeft ? width * 0.5F - half : width * 0.5F + half;
  return {from + (to - from) * progress, static_cast<float>(screen.height) * 0.4F};
}

}  // namespace skyhop
