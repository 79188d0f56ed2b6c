#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace skyhop {

// Why a file the game writes only at exit could not be written there, found before the session
// rather than after it: the file is a folder, or its folder is missing, not a folder, or not
// writable. Nothing when it can be written. Looks only; creates nothing.
[[nodiscard]] std::optional<std::string> UnwritableReason(const std::filesystem::path& file);

}  // namespace skyhop
