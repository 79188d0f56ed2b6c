/*
 * Keeps a sky registered with the render system while enabled, and reads its two gradient colours
 * from the shared material at each call, so nothing is cached here.
 */
#include "engine/render/SkyBackground.h"

#include "engine/core/SystemRegistry.h"
#include "engine/render/RenderSystem.h"

namespace skyhop {

Color SkyBackground::TopColor() const {
  return Property(kTopColor);
}

Color SkyBackground::BottomColor() const {
  return Property(kBottomColor);
}

Color SkyBackground::Property(std::string_view name) const {
  // A missing material is treated like a missing property.
  if (material_ == nullptr || !material_->HasProperty(name)) {
    return {};
  }
  return material_->GetColor(name);
}

void SkyBackground::OnEnable() {
  Systems().Get<RenderSystem>().Add(*this);
}

void SkyBackground::OnDisable() {
  Systems().Get<RenderSystem>().Remove(*this);
}

}  // namespace skyhop
