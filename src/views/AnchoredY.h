#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace skyhop {

// Moves an element up or down, keeping its x; an element that is gone is left alone.
inline void SetAnchoredY(const Ref<RectTransform>& element, float y) {
  if (RectTransform* rect = element.Get()) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
  }
}

}  // namespace skyhop
