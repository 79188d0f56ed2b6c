#pragma once

#include <string>
#include <vector>

namespace skyhop {

class PoolManager;
struct GameData;

// What the level data can ask the pools for that no template provides, one line each, so a
// gap in the content shows when the scene loads rather than in the middle of a run.
std::vector<std::string> MissingTemplates(const PoolManager& pools, const GameData& data);

}  // namespace skyhop
