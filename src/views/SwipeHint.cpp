#include "views/SwipeHint.h"

#include <algorithm>
#include <cmath>

#include "autopilot/SeenRun.h"
#include "autopilot/SwipeWindow.h"
#include "common/EasyType.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level_objects/PlatformController.h"
#include "level_objects/PoolManager.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/PlayerParamsConfiguration.h"
#include "services/StoreKeys.h"

namespace skyhop {

namespace {
// The only level that teaches.
constexpr int kTeachingLevel = 1;
// The game steps a jump one arc point a frame at this rate.
constexpr float kFramesPerSecond = 60.0F;
// A landing is judged one frame after the arc's last point.
constexpr int kLandingFrames = 1;
}  // namespace

bool SwipeHint::IsTaught() const {
  return GetEngine().Store().GetInt(StoreKeys::PPK_SWIPE_TAUGHT, 0) == 1;
}

void SwipeHint::LateUpdate() {
  Engine& engine = GetEngine();
  const IngameManager* run = IngameManager::Instance(engine);
  const PlayerController* player = PlayerController::Instance(engine);
  if (run == nullptr || player == nullptr || run->CurrentLevel() != kTeachingLevel ||
      hops_ >= hopsToTeach || IsTaught()) {
    wasFlipping_ = false;
    Show(false, toLeft_);
    return;
  }
  // A hop counts once it has landed: the flip is over and the player runs on.
  const bool flipping = player->IsFlipping();
  if (wasFlipping_ && !flipping && player->IsLiving() && !player->IsStopControl()) {
    ++hops_;
    if (hops_ >= hopsToTeach) {
      engine.Store().SetInt(StoreKeys::PPK_SWIPE_TAUGHT, 1);
    }
  }
  wasFlipping_ = flipping;
  const std::optional<bool> toLeft = hops_ < hopsToTeach ? SwipeMoment() : std::nullopt;
  Show(toLeft.has_value(), toLeft.value_or(toLeft_));
  if (showing_) {
    Animate();
  }
}

std::optional<bool> SwipeHint::SwipeMoment() const {
  Engine& engine = GetEngine();
  const PlayerController* player = PlayerController::Instance(engine);
  const PoolManager* pools = PoolManager::Instance(engine);
  if (pools == nullptr || player->PlayerParams() == nullptr || !player->IsLiving() ||
      !player->HasOwnControl() || player->IsFlipping() || player->IsStopControl() ||
      player->MovementSpeed() <= 0.0F) {
    return std::nullopt;
  }
  const glm::vec3 at = player->GetTransform().Position();
  const PlatformController* from = seen_run::PlatformAt(*pools, at.x, at.z);
  const PlatformController* to = from != nullptr ? seen_run::NextPlatform(*pools, *from) : nullptr;
  if (to == nullptr) {
    return std::nullopt;
  }
  const SeenPlatform seenFrom = seen_run::See(*pools, *from);
  const SeenPlatform seenTo = seen_run::See(*pools, *to);
  if (std::abs(seenTo.lane - seenFrom.lane) < 0.5F) {
    return std::nullopt;
  }
  const JumpFeel jump{
      player->MovementSpeed() / kFramesPerSecond,
      static_cast<int>(player->PlayerParams()->PlayerJumpingPoints()) + kLandingFrames};
  const std::optional<RunSpan> window = TakeoffWindow(seenFrom, seenTo, jump, 0.0F);
  if (!window) {
    return std::nullopt;
  }
  const float lead = player->MovementSpeed() * kLeadSeconds;
  if (at.z < window->start - lead || at.z > window->end) {
    return std::nullopt;
  }
  return seenTo.lane < seenFrom.lane;
}

void SwipeHint::Show(bool shown, bool toLeft) {
  const bool turned = toLeft != toLeft_;
  if (shown && (!showing_ || turned)) {
    slideElapsed_ = 0.0F;
  }
  showing_ = shown;
  toLeft_ = toLeft;
  if (RectTransform* hint = hintTrans.Get();
      hint != nullptr && hint->Owner().ActiveSelf() != shown) {
    hint->Owner().SetActive(shown);
  }
  if (Image* arrow = arrowImage.Get(); arrow != nullptr && turned) {
    arrow->SetIcon(toLeft ? leftArrowGlyph : rightArrowGlyph);
    if (auto* rect = arrow->Owner().GetComponent<RectTransform>()) {
      rect->SetAnchoredPosition(
          {toLeft ? -kArrowOffset : kArrowOffset, rect->AnchoredPosition().y});
    }
  }
}

void SwipeHint::Animate() {
  slideElapsed_ += GetEngine().Clock().DeltaTime();
  const float t = std::fmod(slideElapsed_, kSlideSeconds) / kSlideSeconds;
  // The hand eases out across, then fades at the end of each slide.
  const float side = toLeft_ ? -1.0F : 1.0F;
  if (RectTransform* hand = handTrans.Get()) {
    const float x = side * kSlideDistance * (EasyType::EaseOutQuad(t) - 0.5F);
    hand->SetAnchoredPosition({x, hand->AnchoredPosition().y});
  }
  if (RectTransform* hint = hintTrans.Get()) {
    if (CanvasGroup* group = hint->Owner().GetComponent<CanvasGroup>()) {
      constexpr float kFadeIn = 0.15F;
      constexpr float kFadeOutFrom = 0.7F;
      const float alpha = t < kFadeIn
                              ? t / kFadeIn
                              : (t < kFadeOutFrom ? 1.0F : (1.0F - t) / (1.0F - kFadeOutFrom));
      group->SetAlpha(alpha);
    }
  }
}

}  // namespace skyhop
