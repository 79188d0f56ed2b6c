#pragma once

#include <filesystem>

namespace skyhop {

// Keeps the browser's copy of the save folder lasting. In a page the files live in memory; the
// page mounts IndexedDB there (IDBFS), loads it with FS.syncfs(true) before main runs and says
// how that went in Module.skyhopSaveMounted (true or false). From then on this writes the
// folder back with FS.syncfs(false): one second after a commit that wrote something (later
// commits in that second ride along), at once when the page is hidden or left
// (visibilitychange, pagehide) and when the game ends. Where IndexedDB cannot hold the save
// (private mode, storage blocked, quota) the game plays on from memory and says so once on
// screen through Module.skyhopNotice(text) (and the console). On the desktop, and in a page
// that set no Module.skyhopSaveMounted (tests under node), it does nothing.
class SaveSync {
 public:
  // Milliseconds from a commit to its write-back.
  static constexpr int kDelayMs = 1000;

  explicit SaveSync(const std::filesystem::path& folder);

  // A frame's commit wrote to the folder.
  static void Committed();
  // Writes back what is not yet, now.
  static void WriteBackNow();
};

}  // namespace skyhop
