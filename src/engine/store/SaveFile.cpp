#include "engine/store/SaveFile.h"

#include <cctype>
#include <cerrno>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include <sqlite3.h>

namespace skyhop {

namespace {

// Marks the file as a Skyhop save, so a database of another program is never mistaken for one.
constexpr int kApplicationId = 0x536B7948;
// Long enough to ride out another instance's commit, short enough not to freeze a frame for long.
constexpr int kBusyTimeoutMs = 250;

bool IsDamage(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

SaveFile::Cause CauseOf(int code, int systemError) {
  switch (code & 0xFF) {
    case SQLITE_OK:
      return SaveFile::Cause::kNone;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return SaveFile::Cause::kReadOnly;
    case SQLITE_FULL:
      return SaveFile::Cause::kDiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return SaveFile::Cause::kLocked;
    case SQLITE_CANTOPEN:
      // The log beside the file could not be created, nor then found: the folder takes no files.
      if (systemError == ENOENT) {
        return SaveFile::Cause::kReadOnly;
      }
      break;
    default:
      break;
  }
  switch (systemError) {
    case EACCES:
    case EPERM:
    case EROFS:
      return SaveFile::Cause::kReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SaveFile::Cause::kDiskFull;
    case EISDIR:
    case ENOTDIR:
    case ENXIO:
    case ENODEV:
      return SaveFile::Cause::kNotAFile;
    default:
      return SaveFile::Cause::kOther;
  }
}

// The file as a URI that reads it without locks, logs or writes. Every byte but the plainest is
// escaped, so no folder name can add options of its own.
std::string ImmutableUri(const std::filesystem::path& file) {
  const std::string path = std::filesystem::absolute(file).lexically_normal().string();
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : path) {
    if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    }
  }
  return uri + "?mode=ro&immutable=1";
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // std::string::data() is never null, so an empty string binds as '' and not as NULL.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

}  // namespace

void SaveFile::CloseDatabase::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}

void SaveFile::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SaveFile::SaveFile() = default;
SaveFile::~SaveFile() = default;

SaveFile::Outcome SaveFile::Open(const std::filesystem::path& file, StoredValues& rows) {
  Close();
  // The library is built to read names starting with "file:" as URIs; callers pass names that
  // start with "/" or "./", so a folder's name can never add query options.
  Outcome outcome = OpenConnection(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // The library quietly falls back to reading a file it may not write; such a file is no save.
  if (outcome.status == Status::kOk && sqlite3_db_readonly(db_.get(), "main") == 1) {
    outcome = {Status::kUnavailable, "the file is read-only", Cause::kReadOnly};
  }
  if (outcome.status == Status::kOk) {
    outcome = SetUp();
  }
  // Before anything is read or written: a damaged file would give partial rows and take writes.
  if (outcome.status == Status::kOk) {
    outcome = CheckWhole();
  }
  if (outcome.status == Status::kOk) {
    outcome = CreateOrCheckSchema(true);
  }
  if (outcome.status == Status::kOk) {
    outcome = ReadAll(rows);
  }
  if (outcome.status == Status::kOk) {
    outcome = PrepareWrites();
  }
  if (outcome.status == Status::kDamaged) {
    KeepFilesOnClose();
  }
  if (outcome.status != Status::kOk) {
    Close();
  }
  return outcome;
}

SaveFile::Outcome SaveFile::OpenAndReadRows(const std::string& name, int flags,
                                            StoredValues& rows) {
  Close();
  Outcome outcome = OpenConnection(name, flags);
  int objects = 0;
  if (outcome.status == Status::kOk) {
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    // The first read of the header: a file that is no database fails here.
    outcome = QueryInt("SELECT count(*) FROM sqlite_schema", objects);
  }
  if (outcome.status == Status::kOk) {
    outcome = CheckWhole();
  }
  if (outcome.status == Status::kOk && objects > 0) {
    outcome = CreateOrCheckSchema(false);
    if (outcome.status == Status::kOk) {
      outcome = ReadAll(rows);
    }
  }
  return outcome;
}

SaveFile::Outcome SaveFile::ReadWithoutWriting(const std::filesystem::path& file,
                                               StoredValues& rows) {
  const auto read = [&](const std::string& name, int flags) {
    Outcome outcome = OpenAndReadRows(name, flags, rows);
    Close();
    return outcome;
  };
  Outcome outcome = read(file.string(), SQLITE_OPEN_READONLY);
  if (outcome.status == Status::kUnavailable) {
    rows.clear();
    outcome = read(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
  return outcome;
}

SaveFile::Outcome SaveFile::Inspect(const std::filesystem::path& file, StoredValues& rows) {
  const Outcome outcome = OpenAndReadRows(file.string(), SQLITE_OPEN_READWRITE, rows);
  KeepFilesOnClose();
  Close();
  return outcome;
}

SaveFile::Outcome SaveFile::Write(const StoredChanges& changes) {
  if (!IsOpen()) {
    return {Status::kUnavailable, "it is not open"};
  }
  Outcome outcome = Run(begin_.get());
  for (auto change = changes.begin(); outcome.status == Status::kOk && change != changes.end();
       ++change) {
    sqlite3_stmt* statement = change->second ? upsert_.get() : erase_.get();
    int code = BindText(statement, 1, change->first);
    if (code == SQLITE_OK && change->second) {
      if (const int* number = std::get_if<int>(&*change->second)) {
        code = sqlite3_bind_int(statement, 2, *number);
      } else {
        code = BindText(statement, 2, std::get<std::string>(*change->second));
      }
    }
    outcome = code == SQLITE_OK ? Run(statement) : Failure(code);
    sqlite3_clear_bindings(statement);
  }
  if (outcome.status == Status::kOk) {
    outcome = Run(commit_.get());
  }
  if (outcome.status != Status::kOk && sqlite3_get_autocommit(db_.get()) == 0) {
    Run(rollback_.get());
  }
  if (outcome.status == Status::kDamaged) {
    KeepFilesOnClose();
  }
  return outcome;
}

SaveFile::Outcome SaveFile::Checkpoint() {
  if (!IsOpen()) {
    return {};
  }
  const int code =
      sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  // Busy means another connection is using the log; the next checkpoint catches up.
  if (code == SQLITE_OK || (code & 0xFF) == SQLITE_BUSY) {
    return {};
  }
  return Failure(code);
}

SaveFile::Outcome SaveFile::CheckpointAlongside(const std::filesystem::path& file) {
  SaveFile side;
  Outcome outcome = side.OpenConnection(file.string(), SQLITE_OPEN_READWRITE);
  if (outcome.status != Status::kOk) {
    return outcome;
  }
  sqlite3_busy_timeout(side.db_.get(), kBusyTimeoutMs);
  // A connection finds the log only once it has read the file.
  outcome = side.Exec("PRAGMA schema_version;");
  if (outcome.status != Status::kOk) {
    return outcome;
  }
  const int code = sqlite3_wal_checkpoint_v2(side.db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                             nullptr, nullptr);
  return code == SQLITE_OK || (code & 0xFF) == SQLITE_BUSY ? Outcome{} : side.Failure(code);
}

void SaveFile::Close() {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsert_.reset();
  erase_.reset();
  db_.reset();
}

void SaveFile::KeepFilesOnClose() {
  // Closing would fold the log into the damaged file and delete it: leave both as found.
  if (db_) {
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
}

SaveFile::Outcome SaveFile::Failure(int code) const {
  if (IsDamage(code)) {
    return {Status::kDamaged, db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code),
            Cause::kOther};
  }
  const int systemError = db_ ? sqlite3_system_errno(db_.get()) : 0;
  return {Status::kUnavailable, db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code),
          CauseOf(code, systemError)};
}

SaveFile::Outcome SaveFile::OpenConnection(const std::string& name, int flags) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_EXRESCODE, nullptr);
  db_.reset(raw);
  return code == SQLITE_OK ? Outcome{} : Failure(code);
}

SaveFile::Outcome SaveFile::Prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  return code == SQLITE_OK ? Outcome{} : Failure(code);
}

SaveFile::Outcome SaveFile::Exec(const char* sql) {
  const int code = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? Outcome{} : Failure(code);
}

SaveFile::Outcome SaveFile::QueryInt(const char* sql, int& value) {
  Statement query;
  Outcome outcome = Prepare(sql, query);
  if (outcome.status != Status::kOk) {
    return outcome;
  }
  const int code = sqlite3_step(query.get());
  if (code != SQLITE_ROW) {
    return Failure(code);
  }
  value = sqlite3_column_int(query.get(), 0);
  return {};
}

bool SaveFile::IsIntact() const {
  return db_ != nullptr && CheckWhole().status == Status::kOk;
}

SaveFile::Outcome SaveFile::CheckWhole() const {
  // The library writes whole pages only, and reads a page cut short as if it ended in zeros:
  // a file that stops inside a page lost its end, whatever the page checks say.
  sqlite3_file* handle = nullptr;
  sqlite3_int64 size = 0;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_FILE_POINTER, &handle) == SQLITE_OK &&
      handle != nullptr && handle->pMethods != nullptr &&
      handle->pMethods->xFileSize(handle, &size) == SQLITE_OK &&
      sqlite3_prepare_v2(db_.get(), "PRAGMA page_size", -1, &raw, nullptr) == SQLITE_OK) {
    const Statement pageSize(raw);
    if (sqlite3_step(pageSize.get()) == SQLITE_ROW) {
      const sqlite3_int64 page = sqlite3_column_int64(pageSize.get(), 0);
      if (page > 0 && size % page != 0) {
        return {Status::kDamaged,
                "the file is cut short: " + std::to_string(size) +
                    " bytes, not a whole number of " + std::to_string(page) + "-byte pages",
                Cause::kOther};
      }
    }
  }
  // The full check, not the quick one: on a save of a few pages it costs well under a
  // millisecond, once per start.
  raw = nullptr;
  int code = sqlite3_prepare_v2(db_.get(), "PRAGMA integrity_check", -1, &raw, nullptr);
  if (code != SQLITE_OK) {
    return Failure(code);
  }
  const Statement check(raw);
  code = sqlite3_step(check.get());
  if (code != SQLITE_ROW) {
    return Failure(code);
  }
  // A sound file answers with the single row "ok"; a damaged one lists what is wrong.
  const unsigned char* answer = sqlite3_column_text(check.get(), 0);
  if (answer != nullptr && std::string_view(reinterpret_cast<const char*>(answer)) == "ok" &&
      sqlite3_step(check.get()) == SQLITE_DONE) {
    return {};
  }
  return {Status::kDamaged, "the integrity check found damaged pages or indexes", Cause::kOther};
}

SaveFile::Outcome SaveFile::Run(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  Outcome outcome = code == SQLITE_DONE || code == SQLITE_ROW ? Outcome{} : Failure(code);
  sqlite3_reset(statement);
  return outcome;
}

SaveFile::Outcome SaveFile::SetUp() {
  sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
  // The first statement reads the header, so a file that is no database fails here.
  // NORMAL in WAL mode survives a killed process; the build's default would sync every commit.
  // Automatic checkpoints stall the commit that triggers them, so they run only on request.
  return Exec(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "PRAGMA wal_autocheckpoint = 0;");
}

SaveFile::Outcome SaveFile::CreateOrCheckSchema(bool mayCreate) {
  int objects = 0;
  Outcome outcome = QueryInt("SELECT count(*) FROM sqlite_schema", objects);
  if (outcome.status != Status::kOk) {
    return outcome;
  }
  if (objects == 0 && mayCreate) {
    const std::string create =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
        "PRAGMA application_id = " +
        std::to_string(kApplicationId) +
        ";"
        "PRAGMA user_version = 1;"
        "COMMIT;";
    outcome = Exec(create.c_str());
    if (outcome.status != Status::kOk && sqlite3_get_autocommit(db_.get()) == 0) {
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return outcome;
  }
  int applicationId = 0;
  outcome = QueryInt("PRAGMA application_id", applicationId);
  if (outcome.status == Status::kOk && applicationId != kApplicationId) {
    return {Status::kDamaged, "it is a database of another program"};
  }
  return outcome;
}

SaveFile::Outcome SaveFile::ReadAll(StoredValues& rows) {
  Statement select;
  Outcome outcome = Prepare("SELECT key, value FROM entries", select);
  if (outcome.status != Status::kOk) {
    // Our id but not our table: something else wrote the file.
    const int code = sqlite3_errcode(db_.get());
    if ((code & 0xFF) == SQLITE_ERROR) {
      outcome.status = Status::kDamaged;
    }
    return outcome;
  }
  int code = SQLITE_OK;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key = ColumnText(select.get(), 0);
    switch (sqlite3_column_type(select.get(), 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
        if (number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
          rows.insert_or_assign(std::move(key), static_cast<int>(number));
        }
        break;
      }
      case SQLITE_TEXT:
        rows.insert_or_assign(std::move(key), ColumnText(select.get(), 1));
        break;
      default:
        break;  // only integers and text are ever written
    }
  }
  return code == SQLITE_DONE ? Outcome{} : Failure(code);
}

SaveFile::Outcome SaveFile::PrepareWrites() {
  const std::pair<const char*, Statement*> statements[] = {
      {"BEGIN IMMEDIATE", &begin_},
      {"COMMIT", &commit_},
      {"ROLLBACK", &rollback_},
      {"INSERT INTO entries(key, value) VALUES(?1, ?2) "
       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
       &upsert_},
      {"DELETE FROM entries WHERE key = ?1", &erase_},
  };
  for (const auto& [sql, statement] : statements) {
    Outcome outcome = Prepare(sql, *statement);
    if (outcome.status != Status::kOk) {
      return outcome;
    }
  }
  return {};
}

}  // namespace skyhop
