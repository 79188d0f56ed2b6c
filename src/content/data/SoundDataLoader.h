#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "content/data/LoadResult.h"
#include "engine/audio/synth/SoundRecipe.h"

namespace skyhop {

// A finished effect lasts at least this long and at most this long, in seconds: shorter ones
// are not heard as a sound, longer ones pile up over play.
inline constexpr double kShortestEffect = 0.05;
inline constexpr double kLongestEffect = 1.5;

// Reads and checks a sounds file: one recipe for each of the game's fifteen effects, in the
// order of kEffectSlots, each within the effect length limits.
LoadResult<std::vector<SoundRecipe>> LoadSoundData(const std::filesystem::path& file);

// The same for sounds JSON already in memory; `fileName` names it in the problem lines.
LoadResult<std::vector<SoundRecipe>> ParseSoundData(std::string_view text,
                                                    std::string_view fileName);

}  // namespace skyhop
