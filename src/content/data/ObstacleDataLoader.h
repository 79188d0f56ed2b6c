#pragma once

#include <filesystem>
#include <string_view>

#include "content/data/LoadResult.h"
#include "content/data/ObstacleSizeTable.h"

namespace skyhop {

// Reads and checks an obstacles file: the extent of every obstacle kind.
LoadResult<ObstacleSizeTable> LoadObstacleData(const std::filesystem::path& file);

// The same for obstacles JSON already in memory; `fileName` names it in the problem lines.
LoadResult<ObstacleSizeTable> ParseObstacleData(std::string_view text, std::string_view fileName);

}  // namespace skyhop
