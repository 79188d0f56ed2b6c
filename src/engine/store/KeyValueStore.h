#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/WorkerThreads.h"

namespace skyhop {

// The save store: integers and strings under string keys, kept in a SQLite file. Reads come
// from memory; what a frame wrote is committed at the end of that frame, and at once on Save().
// A damaged file is moved aside and an unwritable one retried; neither stops the game.
class KeyValueStore {
 public:
  static constexpr const char* kFileName = "save.db";

  // Opens or creates dataDir/save.db. An empty path keeps the store in memory only. Without
  // worker threads a background checkpoint runs at once, on the calling thread.
  explicit KeyValueStore(const std::filesystem::path& dataDir,
                         bool workerThreads = kWorkerThreadsBuilt);
  // Commits what is still pending.
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The stored integer, or defaultValue when the key is absent or holds a string.
  [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
  // The stored string, or defaultValue when the key is absent or holds an integer.
  [[nodiscard]] std::string GetString(std::string_view key,
                                      std::string_view defaultValue = {}) const;
  // Whether the key holds a value of either type.
  [[nodiscard]] bool HasKey(std::string_view key) const;
  // Whether no key holds a value (a first start, or a save with nothing in it yet).
  [[nodiscard]] bool IsEmpty() const;
  // Stores the value, replacing one of either type; the next commit writes it.
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  // Removes the key and its value.
  void DeleteKey(std::string_view key);

  // Commits every pending write now.
  void Save();
  // End of frame: commits what the frame wrote; true when the frame had something to write,
  // committed here or by a Save() during it.
  bool CommitFrame();
  // Folds the write-ahead log into the file; done where a pause cannot be seen.
  void Checkpoint();
  // Folds the log into the file on a thread of its own, so no frame waits for the disk; does
  // nothing while the last one is still at it. Commits go on meanwhile. Without worker threads
  // it is done there and then (a small save's log folds in well under a millisecond).
  void CheckpointInBackground();
  // Waits for a checkpoint started in the background to end.
  void FinishBackgroundCheckpoint();

  // Whether the file on disk is whole and passes SQLite's integrity check (false for an in-memory
  // store).
  [[nodiscard]] bool IsIntact() const;

  // The database file, or empty for an in-memory store.
  [[nodiscard]] const std::filesystem::path& File() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace skyhop
