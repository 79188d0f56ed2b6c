#pragma once

#include <nlohmann/json.hpp>

namespace skyhop {

class Engine;

// What a long session must keep bounded, taken once a level: the process's resident memory
// (0 where the system does not say), the live components (all, and those kept across scene
// loads), and the sizes of the level's pools, each and together (0 outside a level).
nlohmann::ordered_json SoakSample(Engine& engine, int level);

}  // namespace skyhop
