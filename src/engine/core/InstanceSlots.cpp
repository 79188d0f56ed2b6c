#include "engine/core/InstanceSlots.h"

namespace skyhop {

std::size_t InstanceSlots::NextSlot() {
  static std::size_t next = 0;
  return next++;
}

}  // namespace skyhop
