#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/GameData.h"
#include "content/data/LoadResult.h"

namespace skyhop {

// Reads and checks every data file in `folder`, then whether they fit together. All problems
// of all files are listed, one line each.
LoadResult<GameData> LoadGameData(const std::filesystem::path& folder);

// The problems of tables that are each sound on their own but do not fit together: coin bounds
// that can ask for more items than a platform has slots, and platforms too short for an
// obstacle beside their outer item slots. The files are named as given.
std::vector<std::string> FindFitProblems(const GameData& data, std::string_view levelsFile,
                                         std::string_view platformsFile);

}  // namespace skyhop
