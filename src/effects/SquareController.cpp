#include "effects/SquareController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

namespace {
constexpr glm::vec3 kStartScale{1.0F, 0.1F, 1.0F};

Color Lerp(const Color& a, const Color& b, float p) {
  return {a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p,
          a.a + (b.a - a.a) * p};
}
}  // namespace

void SquareController::ScaleAndFadeOut() {
  GetTransform().SetLocalScale(kStartScale);
  StopAllRoutines();
  (void)StartRoutine(CRScaleAndFadeOut());
}

Routine SquareController::CRScaleAndFadeOut() {
  MeshRenderer* renderer = meshRenderer.Get();
  if (renderer == nullptr) {
    Owner().SetActive(false);
    co_return;
  }
  const Color startColor = renderer->Material().GetColor();
  Color endColor = startColor;
  endColor.a = 0.0F;
  const glm::vec3 startScale = GetTransform().LocalScale();
  const glm::vec3 endScale{2.0F, startScale.y, 2.0F};
  float t = 0.0F;
  while (t < kFadingSeconds) {
    t += GetEngine().Clock().DeltaTime();
    const float p = std::clamp(t / kFadingSeconds, 0.0F, 1.0F);
    renderer->Material().SetColor(Lerp(startColor, endColor, p));
    GetTransform().SetLocalScale(startScale + (endScale - startScale) * p);
    co_await NextFrame();
  }
  renderer->Material().SetColor(endColor);
  co_await WaitSeconds(kHoldSeconds);
  GetTransform().SetLocalScale(startScale);
  renderer->Material().SetColor(startColor);
  Owner().SetActive(false);
}

}  // namespace skyhop
