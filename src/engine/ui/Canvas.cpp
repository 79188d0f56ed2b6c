#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SystemRegistry.h"
#include "engine/ui/UiSystem.h"

namespace skyhop {

float Canvas::ScaleFor(glm::vec2 screen) {
  // A zero-sized window (minimised) still gets a usable scale.
  const float width = std::max(screen.x, 1.0F) / kReferenceWidth;
  const float height = std::max(screen.y, 1.0F) / kReferenceHeight;
  return std::exp((std::log(width) + std::log(height)) * 0.5F);
}

void Canvas::OnEnable() {
  Systems().Get<UiSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
  Systems().Get<UiSystem>().RemoveCanvas(*this);
}

}  // namespace skyhop
