/*
 * Drives a rise as a routine, stepping it by frame time until it arrives.
 */
#include "level_objects/RiseMotion.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

Routine RiseIntoPlace(Component& owner, float depth, float seconds,
                      std::function<void()> onArrived) {
  // The position held at this point becomes the end of the rise, so the object must already be
  // placed.
  RiseMotion rise(owner.GetTransform(), depth, seconds);
  for (;;) {
    const bool arrived = rise.Advance(owner.GetEngine().Clock().DeltaTime());
    co_await NextFrame();
    if (arrived) {
      break;
    }
  }
  if (onArrived) {
    std::move(onArrived)();
  }
}

}  // namespace skyhop
