#include "engine/render/DirectionalLight.h"

#include "engine/core/SystemRegistry.h"
#include "engine/render/RenderSystem.h"

namespace skyhop {

void DirectionalLight::OnEnable() {
  Systems().Get<RenderSystem>().Add(*this);
}

void DirectionalLight::OnDisable() {
  Systems().Get<RenderSystem>().Remove(*this);
}

}  // namespace skyhop
