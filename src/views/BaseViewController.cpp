#include "views/BaseViewController.h"

#include <algorithm>
#include <utility>

#include "common/EasyType.h"
#include "engine/core/Rounding.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "views/LoadingManager.h"

namespace skyhop {

float BaseViewController::TweenFactor(float elapsed, float duration) {
  return std::clamp(EasyType::EaseOutQuart(elapsed / duration), 0.0F, 1.0F);
}

float BaseViewController::FrameDelta() const {
  return GetEngine().Clock().DeltaTime();
}

void BaseViewController::MovePanel(RectTransform& rect, glm::vec2 startPos, glm::vec2 endPos,
                                   float movingTime) {
  (void)StartRoutine(CRMoveRect(rect, startPos, endPos, movingTime));
}

void BaseViewController::ScalePanel(RectTransform& rect, glm::vec2 startScale, glm::vec2 endScale,
                                    float scalingTime) {
  (void)StartRoutine(CRScaleRect(rect, startScale, endScale, scalingTime));
}

void BaseViewController::FadeInGroup(CanvasGroup& group, float fadingTime, float delay) {
  (void)StartRoutine(CRFadeInGroup(group, fadingTime, delay));
}

void BaseViewController::FadeOutGroup(CanvasGroup& group, float fadingTime) {
  (void)StartRoutine(CRFadeOutGroup(group, fadingTime));
}

void BaseViewController::LoadScene(std::string sceneName, float delay) {
  (void)StartRoutine(CRLoadScene(std::move(sceneName), delay));
}

void BaseViewController::NameScreenButtons(Button* main, Button* back) {
  GetEngine().Ui().SetScreenButtons(main, back);
}

// The loop writes through a weak reference: an element destroyed mid-tween ends it.
template <class Target, class Begin, class Apply>
Routine BaseViewController::CRTween(std::optional<float> delay, Ref<Target> target, float duration,
                                    Begin begin, Apply apply) {
  if (delay) {
    co_await WaitSeconds(*delay);
  }
  if (!target || !begin(*target)) {
    co_return;
  }
  float elapsed = 0.0F;
  while (elapsed < duration) {
    elapsed += FrameDelta();
    Target* current = target.Get();
    if (current == nullptr) {
      co_return;
    }
    apply(*current, TweenFactor(elapsed, duration));
    co_await NextFrame();
  }
}

Routine BaseViewController::CRMoveRect(Ref<RectTransform> rect, glm::vec2 startPos,
                                       glm::vec2 endPos, float movingTime) {
  const auto begin = [startPos, endPos](RectTransform& target) {
    const glm::vec2 current = target.AnchoredPosition();
    if (RoundHalfToEven(current.x) == static_cast<double>(endPos.x) &&
        RoundHalfToEven(current.y) == static_cast<double>(endPos.y)) {
      return false;
    }
    target.SetAnchoredPosition(startPos);
    return true;
  };
  const auto apply = [startPos, endPos](RectTransform& target, float share) {
    target.SetAnchoredPosition(startPos + (endPos - startPos) * share);
  };
  return CRTween(std::nullopt, std::move(rect), movingTime, begin, apply);
}

Routine BaseViewController::CRScaleRect(Ref<RectTransform> rect, glm::vec2 startScale,
                                        glm::vec2 endScale, float scalingTime) {
  const auto begin = [startScale](RectTransform& target) {
    target.SetLocalScale({startScale, 0.0F});
    return true;
  };
  const auto apply = [startScale, endScale](RectTransform& target, float share) {
    const glm::vec2 scale = startScale + (endScale - startScale) * share;
    target.SetLocalScale({scale, 0.0F});
  };
  return CRTween(std::nullopt, std::move(rect), scalingTime, begin, apply);
}

Routine BaseViewController::CRFadeInGroup(Ref<CanvasGroup> group, float fadingTime, float delay) {
  const auto begin = [](CanvasGroup& target) {
    target.SetAlpha(0.0F);
    return true;
  };
  const auto apply = [](CanvasGroup& target, float share) { target.SetAlpha(share); };
  return CRTween(delay, std::move(group), fadingTime, begin, apply);
}

Routine BaseViewController::CRFadeOutGroup(Ref<CanvasGroup> group, float fadingTime) {
  const auto begin = [](CanvasGroup& target) {
    target.SetAlpha(1.0F);
    return true;
  };
  const auto apply = [](CanvasGroup& target, float share) { target.SetAlpha(1.0F - share); };
  return CRTween(std::nullopt, std::move(group), fadingTime, begin, apply);
}

Routine BaseViewController::CRLoadScene(std::string sceneName, float delay) {
  co_await WaitSeconds(delay);
  LoadingManager::SetTargetScene(GetEngine(), sceneName);
  (void)GetEngine().Scenes().LoadScene(LoadingManager::kSceneName);
}

}  // namespace skyhop
