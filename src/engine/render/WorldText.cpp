/*
 * Keeps the text registered with the render system from OnEnable to OnDisable.
 */
#include "engine/render/WorldText.h"

#include "engine/core/SystemRegistry.h"
#include "engine/render/RenderSystem.h"

namespace skyhop {

void WorldText::OnEnable() {
  Systems().Get<RenderSystem>().Add(*this);
}

void WorldText::OnDisable() {
  Systems().Get<RenderSystem>().Remove(*this);
}

}  // namespace skyhop
