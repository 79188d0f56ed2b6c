#pragma once

#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/ExitOr.h"

namespace skyhop {

struct GameData;

// Reads every data file and prints one line per problem. Gives the data to play with, or the
// exit status to stop with (0 after a clean --check-data).
[[nodiscard]] ExitOr<std::shared_ptr<const GameData>> LoadData(bool checkOnly);

// The commands that look at the save or the data and exit (--check-save, --export-audio): the
// status they end with, or nothing when the command line plays the game.
[[nodiscard]] std::optional<int> RunDataCommand(const Options& options, const GameData& data);

}  // namespace skyhop
