#pragma once

#include <nlohmann/json.hpp>

namespace skyhop {

struct GameData;
struct SaveCheck;

// The player's progress as a checked save holds it, in the game's own terms, as one JSON
// object: the check's verdict ("none", "intact", "damaged", "unavailable" or "unreadable"), the
// stored level,
// the coin bank, the unlocked characters in roster order and what they cost together. Keys the
// save lacks read as the game reads them.
nlohmann::ordered_json SaveSummary(const SaveCheck& check, const GameData& data);

}  // namespace skyhop
