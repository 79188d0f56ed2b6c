#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/synth/ToneRecipe.h"

namespace skyhop {

// Reads the "tones" array of a sound recipe or an instrument, from the sounds and music files.
// A tone with "notes" and "step" stands for one tone per note, each `step` seconds after the
// one before. Every problem becomes one line; what could not be read is left out.
// In an instrument, pitches are multiples of the note's pitch and a length of 0 follows the note.
std::vector<ToneRecipe> ReadTones(const nlohmann::json& tones, const std::string& where,
                                  const std::string& path, bool instrument,
                                  std::vector<std::string>& problems);

}  // namespace skyhop
