#pragma once

#include <filesystem>

namespace skyhop {

// Keeps the browser's copy of the save folder lasting. In a page the files live in memory; the
// page mounts IndexedDB there (IDBFS), loads it with FS.syncfs(true) before main runs and says
// how that went in Module.skyhopSaveMounted (true or false). From then on this writes the whole
// folder back in one IndexedDB transaction at the end of every frame that committed (a reload
// or a closed tab right after a claim keeps it), again when the page is hidden or left
// (visibilitychange, pagehide), and when the game ends. Where IndexedDB cannot hold the save
// (private mode, storage blocked, quota) the game plays on from memory and says so once on
// screen through Module.skyhopNotice(text) (and the console). On the desktop, in a page that set
// no Module.skyhopSaveMounted (tests under node), and for a store kept in memory, it does
// nothing.
class SaveSync {
 public:
  explicit SaveSync(const std::filesystem::path& folder);

  // A frame's commit wrote to the folder: written back now.
  static void Committed();
  // Writes back what is not yet, now.
  static void WriteBackNow();
};

}  // namespace skyhop
