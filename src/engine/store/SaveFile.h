#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace skyhop {

// One value of the save store.
using StoredValue = std::variant<int, std::string>;
// Every key and its value, in key order.
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
// Writes waiting for a commit: a value to store, or nullopt to delete the key.
using StoredChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

// The SQLite file behind the save store: opens and checks it, reads it whole, writes batches.
class SaveFile {
 public:
  enum class Status {
    kOk,
    kDamaged,      // not a database, damaged pages, or another program's database
    kUnavailable,  // cannot be opened or written now (permissions, full disk, locked)
  };
  // What stands in the way, so the player can be told what to do about it.
  enum class Cause {
    kNone,
    kReadOnly,  // permissions, an immutable file or folder, a read-only disk
    kDiskFull,
    kLocked,    // another program holds the file
    kNotAFile,  // a folder or a device where the file or its folder should be
    kOther,
  };
  struct Outcome {
    Status status = Status::kOk;
    std::string reason;  // empty when kOk
    Cause cause = Cause::kNone;
  };

  SaveFile();
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Opens or creates the file (a name starting with "/" or "./"), checks it is whole and intact,
  // makes sure it holds our table and reads every entry into rows. On failure the file is
  // closed again.
  Outcome Open(const std::filesystem::path& file, StoredValues& rows);
  // Reads every entry of an existing file without writing anything, not even the files beside
  // it, for a file that cannot be opened for writing: read-only first, and when even that needs
  // a write (the log's index in a folder that takes none) or is locked out, straight from the
  // file as it stands, without what another program has yet to fold into it. Checks it as Open
  // does. Leaves it closed.
  Outcome ReadWithoutWriting(const std::filesystem::path& file, StoredValues& rows);
  // For a check from outside the game: opens an existing file as the game's next start would
  // (taking in what a killed game left in its log), checks it as Open does, reads every entry
  // and closes it again, leaving the file and its log in place; it never creates the file, nor
  // the table in a file that has none yet (that reads as an empty save).
  Outcome Inspect(const std::filesystem::path& file, StoredValues& rows);
  // Applies every change in one transaction; nothing is applied when it fails.
  Outcome Write(const StoredChanges& changes);
  // Folds the write-ahead log into the file and empties the log.
  Outcome Checkpoint();
  // Folds what the log holds into `file` (named as for Open) from a connection of its own,
  // waiting for no one and stopping no one: another thread's connection may commit meanwhile.
  // The log keeps its size; the next Checkpoint() empties it.
  static Outcome CheckpointAlongside(const std::filesystem::path& file);
  void Close();
  [[nodiscard]] bool IsOpen() const { return db_ != nullptr; }
  // Whether the file is whole (no page cut short) and passes SQLite's own full check of its
  // pages and indexes; false when closed.
  [[nodiscard]] bool IsIntact() const;

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  [[nodiscard]] Outcome Failure(int code) const;
  // Damaged when the file ends inside a page or fails the integrity check.
  [[nodiscard]] Outcome CheckWhole() const;
  Outcome Prepare(const char* sql, Statement& statement);
  Outcome Exec(const char* sql);
  Outcome QueryInt(const char* sql, int& value);
  Outcome Run(sqlite3_stmt* statement);
  Outcome OpenConnection(const std::string& name, int flags);
  // Opens `name`, checks it whole and reads its rows without creating or changing anything (an
  // empty file has none); the connection stays open for the caller to check further or close.
  Outcome OpenAndReadRows(const std::string& name, int flags, StoredValues& rows);
  Outcome SetUp();
  Outcome CreateOrCheckSchema(bool mayCreate);
  Outcome ReadAll(StoredValues& rows);
  Outcome PrepareWrites();
  void KeepFilesOnClose();

  // Declared first so that the statements are finalized before the connection closes.
  std::unique_ptr<sqlite3, CloseDatabase> db_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
  Statement upsert_;
  Statement erase_;
};

}  // namespace skyhop
