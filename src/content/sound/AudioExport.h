#pragma once

#include <filesystem>
#include <ostream>

namespace skyhop {

struct GameData;

// Synthesises every effect and music loop of `data` and writes each as <name>.wav into
// `folder` (made if missing), with one line per file on `out`. False, after one error line,
// when a file cannot be written.
bool ExportAudio(const GameData& data, const std::filesystem::path& folder, std::ostream& out);

}  // namespace skyhop
