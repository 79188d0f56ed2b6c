#pragma once

#include <filesystem>
#include <string_view>

#include "content/data/LoadResult.h"
#include "content/data/PlatformSizeTable.h"

namespace skyhop {

// Reads and checks a platforms file: the length and item slots of every platform size.
LoadResult<PlatformSizeTable> LoadPlatformData(const std::filesystem::path& file);

// The same for platforms JSON already in memory; `fileName` names it in the problem lines.
LoadResult<PlatformSizeTable> ParsePlatformData(std::string_view text, std::string_view fileName);

}  // namespace skyhop
