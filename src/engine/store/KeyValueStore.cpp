#include "engine/store/KeyValueStore.h"

#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/MoveAside.h"
#include "engine/store/SaveFile.h"

namespace skyhop {

struct KeyValueStore::Impl {
  std::filesystem::path folder;
  std::filesystem::path file;
  std::filesystem::path openName;  // never read as a URI: relative names start with "./"
  StoredValues values;             // what the game sees: the file plus every pending write
  StoredChanges pending;           // written since the last successful commit
  SaveFile save;
  bool persistent = false;  // off for an in-memory store, or when a damaged file cannot move
  bool reportedFailure = false;

  // Opens the file unless it is open; false when it cannot be used right now.
  bool EnsureOpen();
  // Writes everything pending; keeps it pending when the file cannot take it.
  void Commit();
  void Write(std::string_view key, const std::optional<StoredValue>& value);
  bool Quarantine(const std::string& reason);
  void ReportUnwritable(const std::string& reason);
};

bool KeyValueStore::Impl::EnsureOpen() {
  if (save.IsOpen()) {
    return true;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    ReportUnwritable("the folder cannot be created: " + error.message());
    return false;
  }
  StoredValues rows;
  SaveFile::Outcome outcome = save.Open(openName, rows);
  if (outcome.status == SaveFile::Status::kDamaged) {
    if (!Quarantine(outcome.reason)) {
      return false;
    }
    rows.clear();
    outcome = save.Open(openName, rows);
  }
  if (outcome.status != SaveFile::Status::kOk) {
    ReportUnwritable(outcome.reason);
    return false;
  }
  // Memory is empty at the first opening. After a failure the file may have missed anything
  // (or be a new one), so memory is written whole; entries only the file knows join memory.
  for (const auto& [key, value] : values) {
    pending.insert_or_assign(key, value);
  }
  for (auto& [key, value] : rows) {
    if (!pending.contains(key)) {
      values.try_emplace(key, std::move(value));
    }
  }
  return true;
}

void KeyValueStore::Impl::Commit() {
  if (pending.empty()) {
    return;
  }
  if (!persistent) {
    pending.clear();
    return;
  }
  if (!EnsureOpen()) {
    return;
  }
  SaveFile::Outcome outcome = save.Write(pending);
  if (outcome.status == SaveFile::Status::kDamaged) {
    save.Close();
    if (!Quarantine(outcome.reason) || !EnsureOpen()) {
      return;
    }
    outcome = save.Write(pending);
  }
  if (outcome.status != SaveFile::Status::kOk) {
    // Reopening at the next commit also recovers from a file that was moved or deleted.
    save.Close();
    ReportUnwritable(outcome.reason);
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

void KeyValueStore::Impl::ReportUnwritable(const std::string& reason) {
  if (reportedFailure) {
    return;
  }
  reportedFailure = true;
  LogError("cannot save to " + file.string() + " (" + reason +
           "); progress is kept in memory and saving is retried: make the folder writable or "
           "free some disk space");
}

KeyValueStore::KeyValueStore(const std::filesystem::path& dataDir)
    : impl_(std::make_unique<Impl>()) {
  if (dataDir.empty()) {
    return;
  }
  impl_->folder = dataDir;
  impl_->file = dataDir / kFileName;
  impl_->openName = impl_->file.is_absolute() ? impl_->file : "." / impl_->file;
  impl_->persistent = true;
  impl_->EnsureOpen();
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
  impl_->Commit();
}

bool KeyValueStore::CommitFrame() {
  const bool any = !impl_->pending.empty();
  impl_->Commit();
  return any;
}

void KeyValueStore::Checkpoint() {
  if (!impl_->persistent || !impl_->save.IsOpen()) {
    return;
  }
  const SaveFile::Outcome outcome = impl_->save.Checkpoint();
  if (outcome.status != SaveFile::Status::kOk) {
    impl_->ReportUnwritable(outcome.reason);
  }
}

bool KeyValueStore::IsIntact() const {
  return impl_->persistent && impl_->save.IsIntact();
}

const std::filesystem::path& KeyValueStore::File() const {
  return impl_->file;
}

}  // namespace skyhop
