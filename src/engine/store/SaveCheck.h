#pragma once

#include <filesystem>
#include <string>

#include "engine/store/SaveFile.h"

namespace skyhop {

// What a check of the save store in a data folder found, for tools that judge a save from
// outside the game (after a crash or a kill, say).
struct SaveCheck {
  enum class State {
    kNoSave,       // no file yet: a new player's empty save
    kIntact,       // opens, reads whole and passes the integrity check
    kDamaged,      // fails to open as a save, to read, or the integrity check
    kUnavailable,  // cannot be opened now (permissions, locked)
    kUnreadable,   // whether there is one cannot be told: its folder cannot be searched
  };
  State state = State::kNoSave;
  std::filesystem::path file;
  std::string reason;  // why it is damaged, unavailable or unreadable
  StoredValues values;
};

// Checks dataDir's save store as the game's next start would find it, without moving, repairing
// or creating anything.
SaveCheck CheckSave(const std::filesystem::path& dataDir);

}  // namespace skyhop
