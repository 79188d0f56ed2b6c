#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "content/data/LoadResult.h"
#include "run/DailyRewardConfiguration.h"

namespace skyhop {

// Reads and checks a daily rewards file: the coins of each of the streak's nine days, in day
// order.
LoadResult<std::vector<DailyRewardConfiguration>> LoadDailyRewardData(
    const std::filesystem::path& file);

// The same for daily rewards JSON already in memory; `fileName` names it in the problem lines.
LoadResult<std::vector<DailyRewardConfiguration>> ParseDailyRewardData(std::string_view text,
                                                                       std::string_view fileName);

}  // namespace skyhop
