#include "effects/SquareController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ColorGradient.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

namespace {
// Flat as it lands: full width, a tenth of its height.
constexpr glm::vec3 kStartScale{1.0F, 0.1F, 1.0F};
constexpr float kGrownWidth = 2.0F;
}  // namespace

void SquareController::ScaleAndFadeOut() {
  GetTransform().SetLocalScale(kStartScale);
  StopAllRoutines();
  (void)StartRoutine(CRScaleAndFadeOut());
}

Color SquareController::CurrentColor() {
  MeshRenderer* renderer = meshRenderer.Get();
  return renderer != nullptr ? renderer->Material().GetColor() : Color{};
}

void SquareController::SetColor(const Color& color) {
  if (MeshRenderer* renderer = meshRenderer.Get()) {
    renderer->Material().SetColor(color);
  }
}

Routine SquareController::CRScaleAndFadeOut() {
  Transform& transform = GetTransform();
  const Color startColor = CurrentColor();
  Color endColor = startColor;
  endColor.a = 0.0F;
  const glm::vec3 startScale = transform.LocalScale();
  const glm::vec3 endScale{kGrownWidth, startScale.y, kGrownWidth};
  float t = 0.0F;
  while (t < kFadingSeconds) {
    t += GetEngine().Clock().DeltaTime();
    const float p = std::clamp(t / kFadingSeconds, 0.0F, 1.0F);
    SetColor(BlendColors(startColor, endColor, p));
    transform.SetLocalScale(startScale + (endScale - startScale) * p);
    co_await NextFrame();
  }
  SetColor(endColor);
  co_await WaitSeconds(kHoldSeconds);
  // Put back what the next landing starts from: its size and its own authored colour.
  transform.SetLocalScale(startScale);
  SetColor(startColor);
  Owner().SetActive(false);
}

}  // namespace skyhop
