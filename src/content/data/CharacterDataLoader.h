#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "content/art/CharacterDescription.h"
#include "content/data/LoadResult.h"

namespace skyhop {

// Reads and checks a roster file: the playable characters in carousel order, each with its
// name, price, tints and the parts of its body.
LoadResult<std::vector<CharacterDescription>> LoadCharacterData(const std::filesystem::path& file);

// The same for roster JSON already in memory; `fileName` names it in the problem lines.
LoadResult<std::vector<CharacterDescription>> ParseCharacterData(std::string_view text,
                                                                 std::string_view fileName);

}  // namespace skyhop
