#include "engine/core/Pointer.h"

namespace skyhop {

void Pointer::BeginFrame() {
  wentDown_ = false;
  wentUp_ = false;
  for (const Event& event : queue_) {
    position_ = event.position;
    switch (event.kind) {
      case Kind::Press:
        if (!held_) {
          wentDown_ = true;
          held_ = true;
        }
        break;
      case Kind::Release:
        if (held_) {
          wentUp_ = true;
          held_ = false;
        }
        break;
      case Kind::Move:
        break;
    }
  }
  queue_.clear();
}

}  // namespace skyhop
