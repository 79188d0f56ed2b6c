#pragma once

#include <filesystem>
#include <system_error>

namespace skyhop {

// Renames a damaged database out of the way, together with its -wal and -shm companions, to
// "<name>.damaged-<local time>[-n]" beside it; nothing is deleted. Returns the new name of the
// database, or an empty path with error set when it could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace skyhop
