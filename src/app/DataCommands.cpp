/*
 * Loads the game data and carries out the commands that end the program after looking at the data
 * or the save. LoadData comes first: it gives either the data or an exit status, and
 * RunDataCommand needs that data for the save summary and for the audio export. Results go to
 * standard output, problems to LogError.
 */
#include "app/DataCommands.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "content/data/AuthoredDataFolder.h"
#include "content/data/GameDataLoader.h"
#include "content/data/SaveSummary.h"
#include "content/sound/AudioExport.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/store/SaveCheck.h"

namespace skyhop {

namespace {

// --check-save: one line of what the save holds on standard output; status 1, after one error
// line, when it is damaged, cannot be opened or cannot be reached.
int CheckSaveFolder(const std::filesystem::path& folder, const GameData& data) {
  const SaveCheck check = CheckSave(folder);
  // Printed before the state is looked at, so a script gets its JSON line for a damaged or
  // unreachable save as well.
  std::cout << SaveSummary(check, data).dump() << "\n";
  if (check.state == SaveCheck::State::kDamaged) {
    LogError("the save file " + check.file.string() + " is damaged (" + check.reason +
             "); the next start moves it aside and begins an empty save");
    return 1;
  }
  if (check.state == SaveCheck::State::kUnavailable) {
    LogError("the save file " + check.file.string() + " cannot be opened (" + check.reason +
             "); check the folder and the file are readable and writable");
    return 1;
  }
  if (check.state == SaveCheck::State::kUnreadable) {
    LogError("the save file " + check.file.string() + " cannot be reached (" + check.reason +
             "), so whether a save is there cannot be told: make that folder searchable "
             "(chmod u+x) and check again");
    return 1;
  }
  return 0;
}

}  // namespace

ExitOr<std::shared_ptr<const GameData>> LoadData(bool checkOnly) {
  using Loaded = ExitOr<std::shared_ptr<const GameData>>;
  const std::filesystem::path folder = AuthoredDataFolder();
  LoadResult<GameData> data = LoadGameData(folder);
  for (const std::string& problem : data.problems) {
    LogError(problem);
  }
  // Reached after all the problems are logged, so one run shows the whole list before ending with
  // status 2.
  if (!data.Ok()) {
    return Loaded::Exit(kDataError);
  }
  if (checkOnly) {
    std::cout << "skyhop: the data files in " << folder.string() << " are all good\n";
    return Loaded::Exit(0);
  }
  // Moves the data out of the load result into a shared, read-only object.
  return Loaded::Go(std::make_shared<const GameData>(std::move(*data.value)));
}

std::optional<int> RunDataCommand(const Options& options, const GameData& data) {
  // With both commands given, the save check wins and no audio is exported.
  if (options.checkSave) {
    return CheckSaveFolder(options.dataDir ? *options.dataDir : DefaultDataFolder(), data);
  }
  if (options.exportAudio) {
    return ExportAudio(data, *options.exportAudio, std::cout) ? 0 : 1;
  }
  return std::nullopt;
}

}  // namespace skyhop
