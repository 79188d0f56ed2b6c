#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "content/data/LoadResult.h"
#include "run/LevelConfiguration.h"

namespace skyhop {

// Reads and checks a levels file: the level bands in file order, which is the order a run
// searches them in.
LoadResult<std::vector<LevelConfiguration>> LoadLevelData(const std::filesystem::path& file);

// The same for levels JSON already in memory; `fileName` names it in the problem lines.
LoadResult<std::vector<LevelConfiguration>> ParseLevelData(std::string_view text,
                                                           std::string_view fileName);

}  // namespace skyhop
