#pragma once

#include <filesystem>
#include <string>

namespace skyhop {

// A fingerprint of every file under `folder` (names and bytes, in name order) as 16 hex digits:
// two runs played from the same data tables have the same one. Unreadable files count as empty.
std::string DataChecksum(const std::filesystem::path& folder);

}  // namespace skyhop
