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

// The tween loops write through weak references: an element destroyed mid-tween ends it.
Routine BaseViewController::CRMoveRect(Ref<RectTransform> rect, glm::vec2 startPos,
                                       glm::vec2 endPos, float movingTime) {
  if (!rect) {
    co_return;
  }
  const glm::vec2 current = rect->AnchoredPosition();
  if (RoundHalfToEven(current.x) == static_cast<double>(endPos.x) &&
      RoundHalfToEven(current.y) == static_cast<double>(endPos.y)) {
    co_return;
  }
  rect->SetAnchoredPosition(startPos);
  float elapsed = 0.0F;
  while (elapsed < movingTime) {
    elapsed += FrameDelta();
    RectTransform* target = rect.Get();
    if (target == nullptr) {
      co_return;
    }
    target->SetAnchoredPosition(startPos + (endPos - startPos) * TweenFactor(elapsed, movingTime));
    co_await NextFrame();
  }
}

Routine BaseViewController::CRScaleRect(Ref<RectTransform> rect, glm::vec2 startScale,
                                        glm::vec2 endScale, float scalingTime) {
  if (!rect) {
    co_return;
  }
  rect->SetLocalScale({startScale, 0.0F});
  float elapsed = 0.0F;
  while (elapsed < scalingTime) {
    elapsed += FrameDelta();
    RectTransform* target = rect.Get();
    if (target == nullptr) {
      co_return;
    }
    const glm::vec2 scale =
        startScale + (endScale - startScale) * TweenFactor(elapsed, scalingTime);
    target->SetLocalScale({scale, 0.0F});
    co_await NextFrame();
  }
}

Routine BaseViewController::CRFadeInGroup(Ref<CanvasGroup> group, float fadingTime, float delay) {
  co_await WaitSeconds(delay);
  if (!group) {
    co_return;
  }
  group->SetAlpha(0.0F);
  float elapsed = 0.0F;
  while (elapsed < fadingTime) {
    elapsed += FrameDelta();
    CanvasGroup* target = group.Get();
    if (target == nullptr) {
      co_return;
    }
    target->SetAlpha(TweenFactor(elapsed, fadingTime));
    co_await NextFrame();
  }
}

Routine BaseViewController::CRFadeOutGroup(Ref<CanvasGroup> group, float fadingTime) {
  if (!group) {
    co_return;
  }
  group->SetAlpha(1.0F);
  float elapsed = 0.0F;
  while (elapsed < fadingTime) {
    elapsed += FrameDelta();
    CanvasGroup* target = group.Get();
    if (target == nullptr) {
      co_return;
    }
    target->SetAlpha(1.0F - TweenFactor(elapsed, fadingTime));
    co_await NextFrame();
  }
}

Routine BaseViewController::CRLoadScene(std::string sceneName, float delay) {
  co_await WaitSeconds(delay);
  LoadingManager::SetTargetScene(GetEngine(), sceneName);
  (void)GetEngine().Scenes().LoadScene(LoadingManager::kSceneName);
}

}  // namespace skyhop
