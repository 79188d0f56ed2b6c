#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "content/data/LoadResult.h"
#include "engine/audio/synth/MusicRecipe.h"

namespace skyhop {

// Reads and checks a music file: one loop per track name, written as a key, a chord for each
// bar and parts that play the chords, a bass, arpeggios, a melody or drums (see
// MusicNotation.h), and turns each into the notes the sequencer plays.
LoadResult<std::vector<MusicRecipe>> LoadMusicData(const std::filesystem::path& file);

// The same for music JSON already in memory; `fileName` names it in the problem lines.
LoadResult<std::vector<MusicRecipe>> ParseMusicData(std::string_view text,
                                                    std::string_view fileName);

}  // namespace skyhop
