#pragma once

#include <cstddef>

namespace skyhop {

// A byte offset into the bound buffer, in the pointer GL's attribute and draw calls take it as.
inline const void* GlOffset(std::size_t bytes) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL's own way to name a buffer offset
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace skyhop
