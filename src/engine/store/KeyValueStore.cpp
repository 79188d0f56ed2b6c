#include "engine/store/KeyValueStore.h"

#include <chrono>
#include <future>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ThreadPriority.h"
#include "engine/store/MoveAside.h"
#include "engine/store/SaveFile.h"
#include "engine/store/UnsearchableFolder.h"

namespace skyhop {

namespace {

// What the player can do about a save that cannot be written.
std::string Remedy(SaveFile::Cause cause) {
  switch (cause) {
    case SaveFile::Cause::kReadOnly:
      return "make the folder and the file writable";
    case SaveFile::Cause::kDiskFull:
      return "free some disk space";
    case SaveFile::Cause::kLocked:
      return "close the other program that has it open";
    case SaveFile::Cause::kNotAFile:
      return "move what is in the way, or choose another folder with --data-dir";
    default:
      return "check the folder and the disk";
  }
}

// A folder or a device where the save's folder or the save itself belongs; empty when neither.
std::string ThingInTheWay(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::error_code error;
  const auto folderStatus = std::filesystem::status(folder, error);
  if (std::filesystem::exists(folderStatus) && !std::filesystem::is_directory(folderStatus)) {
    return folder.string() + " is " +
           (std::filesystem::is_regular_file(folderStatus) ? "a file" : "a device") +
           ", not a folder";
  }
  const auto fileStatus = std::filesystem::status(file, error);
  if (std::filesystem::exists(fileStatus) && !std::filesystem::is_regular_file(fileStatus)) {
    return std::string("it is ") +
           (std::filesystem::is_directory(fileStatus) ? "a folder" : "a device") +
           ", not a save file";
  }
  return {};
}

}  // namespace

struct KeyValueStore::Impl {
  std::filesystem::path folder;
  std::filesystem::path file;
  std::filesystem::path openName;  // never read as a URI: relative names start with "./"
  StoredValues values;             // what the game sees: the file plus every pending write
  StoredChanges pending;           // written since the last successful commit
  bool savedInFrame = false;       // a Save() since the last CommitFrame() had something to write
  SaveFile save;
  bool workerThreads = kWorkerThreadsBuilt;
  // Off for an in-memory store, when a damaged file cannot move, and for the whole session
  // when an existing save could not be opened for writing: what it holds may not be in memory,
  // so nothing may be written over it.
  bool persistent = false;
  bool reportedFailure = false;
  // Last, so that it is waited for before anything it might read goes.
  std::future<void> checkpointing;

  // The first opening; an existing save that cannot be written is read as it is.
  void OpenAtStart();
  // Opens the file unless it is open; the failure when it cannot be used right now.
  SaveFile::Outcome EnsureOpen();
  // Writes everything pending; keeps it pending when the file cannot take it.
  void Commit();
  void Write(std::string_view key, const std::optional<StoredValue>& value);
  bool Quarantine(const std::string& reason);
  void ReportUnwritable(const SaveFile::Outcome& outcome);
};

void KeyValueStore::Impl::OpenAtStart() {
  const SaveFile::Outcome outcome = EnsureOpen();
  if (outcome.status == SaveFile::Status::kOk || !persistent) {
    return;
  }
  std::error_code error;
  if (const std::filesystem::path hidden = UnsearchableFolder(file, error); !hidden.empty()) {
    // A save may well be in there: one written later from an empty start would replace it.
    persistent = false;
    reportedFailure = true;
    LogError("the save file " + file.string() + " cannot be reached (" + error.message() +
             ": the folder " + hidden.string() +
             " cannot be searched); playing without it, and not saving this session so that it "
             "is not overwritten: make the folder searchable (chmod u+x " +
             hidden.string() + "), then start the game again");
    return;
  }
  if (!std::filesystem::is_regular_file(file, error)) {
    // No save yet, so nothing can be lost: play on and keep trying to create it.
    ReportUnwritable(outcome);
    return;
  }
  StoredValues rows;
  const SaveFile::Outcome read = save.ReadWithoutWriting(openName, rows);
  if (read.status == SaveFile::Status::kDamaged) {
    if (Quarantine(read.reason)) {
      ReportUnwritable(outcome);
    }
    return;
  }
  persistent = false;
  reportedFailure = true;
  if (read.status == SaveFile::Status::kOk) {
    values = std::move(rows);
    LogError("the save file " + file.string() + " can be read but not written (" + outcome.reason +
             "); playing on from it, but progress is not saved until the game " +
             "is started again: " + Remedy(outcome.cause));
    return;
  }
  LogError("the save file " + file.string() + " cannot be opened (" + outcome.reason +
           "); playing without it, and not saving this session so that it is not overwritten: " +
           Remedy(outcome.cause) + ", then start the game again");
}

SaveFile::Outcome KeyValueStore::Impl::EnsureOpen() {
  if (save.IsOpen()) {
    return {};
  }
  if (const std::string inTheWay = ThingInTheWay(folder, file); !inTheWay.empty()) {
    return {SaveFile::Status::kUnavailable, inTheWay, SaveFile::Cause::kNotAFile};
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    SaveFile::Outcome failure{SaveFile::Status::kUnavailable,
                              "the folder cannot be created: " + error.message(),
                              SaveFile::Cause::kOther};
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system) {
      failure.cause = SaveFile::Cause::kReadOnly;
    } else if (error == std::errc::no_space_on_device) {
      failure.cause = SaveFile::Cause::kDiskFull;
    } else if (error == std::errc::not_a_directory || error == std::errc::file_exists) {
      failure.cause = SaveFile::Cause::kNotAFile;
    }
    return failure;
  }
  StoredValues rows;
  SaveFile::Outcome outcome = save.Open(openName, rows);
  if (outcome.status == SaveFile::Status::kDamaged) {
    if (!Quarantine(outcome.reason)) {
      return outcome;
    }
    rows.clear();
    outcome = save.Open(openName, rows);
  }
  if (outcome.status != SaveFile::Status::kOk) {
    return outcome;
  }
  // Memory is empty at the first opening. After a failure the file may be a new one (moved or
  // deleted meanwhile): what only memory knows is written to it, what is not pending is taken
  // from it, and nothing older or unread ever replaces a row the file has.
  for (const auto& [key, value] : values) {
    if (!rows.contains(key) && !pending.contains(key)) {
      pending.insert_or_assign(key, value);
    }
  }
  for (auto& [key, value] : rows) {
    if (!pending.contains(key)) {
      values.insert_or_assign(key, std::move(value));
    }
  }
  return outcome;
}

void KeyValueStore::Impl::Commit() {
  if (pending.empty()) {
    return;
  }
  if (!persistent) {
    pending.clear();
    return;
  }
  if (const SaveFile::Outcome opened = EnsureOpen(); opened.status != SaveFile::Status::kOk) {
    ReportUnwritable(opened);
    return;
  }
  SaveFile::Outcome outcome = save.Write(pending);
  if (outcome.status == SaveFile::Status::kDamaged) {
    save.Close();
    if (!Quarantine(outcome.reason)) {
      return;
    }
    if (const SaveFile::Outcome reopened = EnsureOpen(); reopened.status != SaveFile::Status::kOk) {
      ReportUnwritable(reopened);
      return;
    }
    outcome = save.Write(pending);
  }
  if (outcome.status != SaveFile::Status::kOk) {
    // Reopening at the next commit also recovers from a file that was moved or deleted.
    save.Close();
    ReportUnwritable(outcome);
    return;
  }
  pending.clear();
  if (reportedFailure) {
    reportedFailure = false;
    LogInfo("the save file " + file.string() + " is written again; nothing was lost");
  }
}

void KeyValueStore::Impl::Write(std::string_view key, const std::optional<StoredValue>& value) {
  const auto current = values.find(key);
  const bool present = current != values.end();
  // The same value again leaves nothing to commit.
  if ((value && present && current->second == *value) || (!value && !present)) {
    return;
  }
  if (value) {
    values.insert_or_assign(std::string(key), *value);
  } else {
    values.erase(current);
  }
  pending.insert_or_assign(std::string(key), value);
}

bool KeyValueStore::Impl::Quarantine(const std::string& reason) {
  std::error_code error;
  const std::filesystem::path movedTo = MoveAside(file, error);
  if (error) {
    persistent = false;
    LogError("the save file " + file.string() + " cannot be read (" + reason +
             ") and cannot be moved aside (" + error.message() +
             "); progress will not be saved this session: move the file away to start a new save");
    return false;
  }
  LogError("the save file " + file.string() + " cannot be read (" + reason + "); moved it to " +
           movedTo.string() + " and started an empty save");
  return true;
}

void KeyValueStore::Impl::ReportUnwritable(const SaveFile::Outcome& outcome) {
  // Without saving there is nothing to retry; whatever turned it off has said so.
  if (reportedFailure || !persistent) {
    return;
  }
  reportedFailure = true;
  LogError("cannot save to " + file.string() + " (" + outcome.reason +
           "); progress is kept in memory and saving is retried: " + Remedy(outcome.cause));
}

KeyValueStore::KeyValueStore(const std::filesystem::path& dataDir, bool workerThreads)
    : impl_(std::make_unique<Impl>()) {
  impl_->workerThreads = workerThreads;
  if (dataDir.empty()) {
    return;
  }
  impl_->folder = dataDir;
  impl_->file = dataDir / kFileName;
  impl_->openName = impl_->file.is_absolute() ? impl_->file : "." / impl_->file;
  impl_->persistent = true;
  impl_->OpenAtStart();
}

KeyValueStore::~KeyValueStore() {
  impl_->Commit();
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  const auto found = impl_->values.find(key);
  if (found == impl_->values.end()) {
    return defaultValue;
  }
  const int* number = std::get_if<int>(&found->second);
  return number != nullptr ? *number : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = impl_->values.find(key);
  if (found == impl_->values.end()) {
    return std::string(defaultValue);
  }
  const std::string* text = std::get_if<std::string>(&found->second);
  return text != nullptr ? *text : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
  return impl_->values.contains(key);
}

bool KeyValueStore::IsEmpty() const {
  return impl_->values.empty();
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  impl_->Write(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  impl_->Write(key, StoredValue(std::string(value)));
}

void KeyValueStore::DeleteKey(std::string_view key) {
  impl_->Write(key, std::nullopt);
}

void KeyValueStore::Save() {
  impl_->savedInFrame = impl_->savedInFrame || !impl_->pending.empty();
  impl_->Commit();
}

bool KeyValueStore::CommitFrame() {
  // A Save() earlier in the frame committed too: the frame's end must hear of it as well.
  const bool any = impl_->savedInFrame || !impl_->pending.empty();
  impl_->savedInFrame = false;
  impl_->Commit();
  return any;
}

void KeyValueStore::Checkpoint() {
  FinishBackgroundCheckpoint();
  if (!impl_->persistent || !impl_->save.IsOpen()) {
    return;
  }
  const SaveFile::Outcome outcome = impl_->save.Checkpoint();
  if (outcome.status != SaveFile::Status::kOk) {
    impl_->ReportUnwritable(outcome);
  }
}

void KeyValueStore::CheckpointInBackground() {
  if (!impl_->persistent || !impl_->save.IsOpen()) {
    return;
  }
  std::future<void>& running = impl_->checkpointing;
  if (running.valid() && running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return;
  }
  // A failure here is met again by the checkpoint at quitting, which reports it.
  if (!impl_->workerThreads) {
    (void)SaveFile::CheckpointAlongside(impl_->openName);
    return;
  }
  running = std::async(std::launch::async, [file = impl_->openName] {
    LowerThisThreadsPriority();
    (void)SaveFile::CheckpointAlongside(file);
  });
}

void KeyValueStore::FinishBackgroundCheckpoint() {
  if (impl_->checkpointing.valid()) {
    impl_->checkpointing.wait();
  }
}

bool KeyValueStore::IsIntact() const {
  return impl_->persistent && impl_->save.IsIntact();
}

const std::filesystem::path& KeyValueStore::File() const {
  return impl_->file;
}

}  // namespace skyhop
