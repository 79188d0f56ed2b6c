#include "engine/platform/ProcessMemory.h"

#include <fstream>

#include <unistd.h>

namespace skyhop {

std::optional<std::int64_t> ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t totalPages = 0;
  std::int64_t residentPages = 0;
  if (!(statm >> totalPages >> residentPages)) {
    return std::nullopt;
  }
  const long pageBytes = sysconf(_SC_PAGESIZE);
  if (pageBytes <= 0) {
    return std::nullopt;
  }
  return residentPages * (static_cast<std::int64_t>(pageBytes) / 1024);
}

}  // namespace skyhop
