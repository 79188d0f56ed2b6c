#pragma once

#include <cstdint>
#include <optional>

namespace skyhop {

// The resident memory of this process in KiB, from /proc/self/statm (one small read, cheap
// enough to take once a level); nullopt where the system does not say.
std::optional<std::int64_t> ResidentKilobytes();

}  // namespace skyhop
