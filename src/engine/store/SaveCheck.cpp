#include "engine/store/SaveCheck.h"

#include <system_error>

#include "engine/store/KeyValueStore.h"
#include "engine/store/UnsearchableFolder.h"

namespace skyhop {

SaveCheck CheckSave(const std::filesystem::path& dataDir) {
  SaveCheck check;
  check.file = dataDir / KeyValueStore::kFileName;
  std::error_code error;
  // A folder the game cannot search hides whether a save is there: that is not a new player.
  if (const std::filesystem::path hidden = UnsearchableFolder(check.file, error); !hidden.empty()) {
    check.state = SaveCheck::State::kUnreadable;
    check.reason = error.message() + ": the folder " + hidden.string() + " cannot be searched";
    return check;
  }
  if (!std::filesystem::exists(std::filesystem::symlink_status(check.file, error))) {
    return check;
  }
  // Never read as a URI, as the store itself opens it.
  const std::filesystem::path name = check.file.is_absolute() ? check.file : "." / check.file;
  SaveFile save;
  const SaveFile::Outcome outcome = save.Inspect(name, check.values);
  check.reason = outcome.reason;
  switch (outcome.status) {
    case SaveFile::Status::kOk:
      check.state = SaveCheck::State::kIntact;
      break;
    case SaveFile::Status::kDamaged:
      check.state = SaveCheck::State::kDamaged;
      break;
    case SaveFile::Status::kUnavailable:
      check.state = SaveCheck::State::kUnavailable;
      break;
  }
  return check;
}

}  // namespace skyhop
