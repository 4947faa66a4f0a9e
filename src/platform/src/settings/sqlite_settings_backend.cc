#include "settings/sqlite_settings_backend.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <memory>
#include <system_error>

#include "platform/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "settings.db";
constexpr int kSchemaVersion = 1;
// Compared with the text SQLite keeps in its schema, so any other table shape reads as a foreign file.
constexpr std::string_view kCreateTable =
    "CREATE TABLE settings(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL CHECK (type IN (0, 1)), "
    "value) WITHOUT ROWID";
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
// A journal left beside a moved-aside file would be replayed into the fresh one, so they move together.
constexpr std::array<std::string_view, 3> kSideFileSuffixes{"-wal", "-shm", "-journal"};

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

bool IsCorruption(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return {};
  return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

// Runs a statement that yields at most one row of interest; `read` sees the first row.
template <class Read>
int QueryFirst(sqlite3* db, const char* sql, Read read) {
  sqlite3_stmt* raw = nullptr;
  const int prepared = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement statement(raw);
  if (prepared != SQLITE_OK) return prepared;
  int code = sqlite3_step(statement.get());
  if (code == SQLITE_ROW) read(statement.get());
  while (code == SQLITE_ROW) code = sqlite3_step(statement.get());
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Steps a statement that returns no rows and leaves it ready for the next use.
int Run(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

int Prepare(sqlite3* db, std::string_view sql, sqlite3_stmt*& statement) {
  return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                            &statement, nullptr);
}

// Rows that our own writer cannot have produced are skipped, not trusted; `problem` says why. A float
// that is not finite passes, for the store, which drops such values from every kind of storage.
std::optional<SettingValue> DecodeValue(sqlite3_stmt* row, const char*& problem) {
  const int type = sqlite3_column_int(row, 1);
  const int storage = sqlite3_column_type(row, 2);
  if (type == kIntType) {
    problem = "an int key holding something other than an integer";
    if (storage != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    problem = "an integer beyond 32 bits";
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return SettingValue::Int(static_cast<std::int32_t>(value));
  }
  problem = "an unknown value type";
  if (type != kFloatType) return std::nullopt;
  // SQLite stores a NaN as NULL.
  if (storage == SQLITE_NULL) return SettingValue::Float(std::numeric_limits<float>::quiet_NaN());
  problem = "a float key holding something other than a number";
  if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
  const double value = sqlite3_column_double(row, 2);
  problem = "a number beyond the range of a 32-bit float";
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return SettingValue::Float(static_cast<float>(value));
}

// SQLite reads a file: URI's path percent-decoded, so every byte that could mean something else in
// it ('?', '#', '%') is escaped.
std::string FileUri(const std::filesystem::path& path, std::string_view query) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  return uri + "?" + std::string(query);
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> text{};
  return std::string(text.data(), std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc));
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  return std::filesystem::path(path.string() + std::string(suffix));
}

}  // namespace

SqliteSettingsBackend::SqliteSettingsBackend(std::filesystem::path directory)
    : directory_(std::move(directory)), file_(directory_ / kFileName) {}

SqliteSettingsBackend::~SqliteSettingsBackend() {
  Close();
}

SettingsLoad SqliteSettingsBackend::Load(std::vector<StoredSetting>& rows) {
  Close();
  rows.clear();
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error) {
    Fail("cannot create folder " + directory_.string() + ": " + error.message());
    return {};
  }
  SettingsLoad load;
  Opened opened = OpenChecked(rows, Mode::ReadWrite);
  if (opened == Opened::Corrupt) {
    Close();
    const std::string reason = lastError_;
    std::string asideName;
    if (!MoveAside(asideName)) return {};
    Log::Error("settings: " + reason + "; moved it aside as " + asideName + " and starting from defaults");
    load.movedAside = true;
    opened = OpenChecked(rows, Mode::ReadWrite);
  }
  if (opened == Opened::Ok) {
    load.access = SettingsLoad::Access::ReadWrite;
    return load;
  }
  Close();
  rows.clear();
  // Unwritable is not unreadable: play with what the file holds. Whatever the read finds, the file is
  // never moved aside from here, since the write failure may be what spoiled the read.
  const std::string writeProblem = lastError_;
  if (!load.movedAside && OpenChecked(rows, Mode::ReadOnly) == Opened::Ok)
    load.access = SettingsLoad::Access::ReadOnly;
  Close();
  if (load.access == SettingsLoad::Access::None) rows.clear();
  lastError_ = writeProblem;
  return load;
}

bool SqliteSettingsBackend::Commit(std::span<const SettingsRow> rows, Durability durability) {
  if (!db_) return Fail(file_.string() + " is not open");
  int code = SetDurability(durability);
  if (code == SQLITE_OK) code = Run(begin_);
  for (const SettingsRow& row : rows) {
    if (code != SQLITE_OK) break;
    code = Upsert(row);
  }
  if (code == SQLITE_OK) code = Run(commit_);
  if (code == SQLITE_OK) return true;
  Fail("cannot write " + file_.string() + ": " + sqlite3_errmsg(db_));
  if (!sqlite3_get_autocommit(db_)) Run(rollback_);
  return false;
}

SqliteSettingsBackend::Opened SqliteSettingsBackend::OpenChecked(std::vector<StoredSetting>& rows,
                                                                 Mode mode) {
  std::error_code error;
  if (const auto status = std::filesystem::status(file_, error);
      std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    lastError_ = file_.string() + " is not a file";
    return Opened::Corrupt;
  }
  int code = mode == Mode::ReadWrite
                 ? sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                 : OpenForReading();
  if (code != SQLITE_OK) return Problem(code, "cannot open");
  // SQLite falls back to reading by itself where it may not write; that is the read-only mode's job.
  if (mode == Mode::ReadWrite && sqlite3_db_readonly(db_, "main") == 1) {
    lastError_ = "cannot write " + file_.string();
    return Opened::Unavailable;
  }
  // Nothing is written before the file has proved to be ours and sound; closing a WAL database would
  // otherwise checkpoint into it and delete its WAL before it could be moved aside.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
  std::string check;
  code = QueryFirst(db_, "PRAGMA quick_check", [&](sqlite3_stmt* row) { check = ColumnText(row, 0); });
  if (code != SQLITE_OK) return Problem(code, "cannot check");
  if (check != "ok") {
    lastError_ = file_.string() + " failed its quick_check: " + check;
    return Opened::Corrupt;
  }
  bool fresh = false;
  if (const Opened schema = CheckSchema(fresh); schema != Opened::Ok) return schema;
  if (mode == Mode::ReadOnly) {
    if (!fresh && (code = ReadRows(rows)) != SQLITE_OK) return Problem(code, "cannot read");
    return Opened::Ok;
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));

  std::string journal;
  code =
      QueryFirst(db_, "PRAGMA journal_mode = WAL", [&](sqlite3_stmt* row) { journal = ColumnText(row, 0); });
  if (code != SQLITE_OK) return Problem(code, "cannot set the journal of");
  wal_ = journal == "wal";

  if (fresh && (code = CreateSchema()) != SQLITE_OK) return Problem(code, "cannot create the table in");
  if ((code = ReadRows(rows)) != SQLITE_OK) return Problem(code, "cannot read");
  if ((code = PrepareStatements()) != SQLITE_OK) return Problem(code, "cannot prepare");
  return Opened::Ok;
}

// Reading a WAL database needs its -shm index, which a read-only or full folder may not let SQLite
// create. With nothing in the WAL (nor a rollback journal left behind) the file alone is the whole
// database, so it opens as immutable and needs no index; otherwise SQLite must see the side files, and
// reads through the index left beside the WAL.
int SqliteSettingsBackend::OpenForReading() {
  const auto holdsBytes = [&](std::string_view suffix) {
    std::error_code error;
    const auto size = std::filesystem::file_size(WithSuffix(file_, suffix), error);
    return !error && size > 0;
  };
  const bool wholeInTheFile = !holdsBytes("-wal") && !holdsBytes("-journal");
  const std::string uri = FileUri(file_, wholeInTheFile ? "immutable=1" : "mode=ro");
  return sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

// An empty database (a zero-length file opens as one) gets our table; anything else must be exactly our
// table at our schema version.
SqliteSettingsBackend::Opened SqliteSettingsBackend::CheckSchema(bool& fresh) {
  int version = -1;
  int code = QueryFirst(db_, "PRAGMA user_version",
                        [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); });
  if (code != SQLITE_OK) return Problem(code, "cannot read the version of");

  sqlite3_stmt* raw = nullptr;
  code = sqlite3_prepare_v2(db_, "SELECT type, name, sql FROM sqlite_master", -1, &raw, nullptr);
  Statement schema(raw);
  if (code != SQLITE_OK) return Problem(code, "cannot read the schema of");
  int objects = 0;
  bool ours = false;
  while ((code = sqlite3_step(schema.get())) == SQLITE_ROW) {
    ++objects;
    ours = ColumnText(schema.get(), 0) == "table" && ColumnText(schema.get(), 1) == "settings" &&
           ColumnText(schema.get(), 2) == kCreateTable;
  }
  if (code != SQLITE_DONE) return Problem(code, "cannot read the schema of");

  fresh = objects == 0 && version == 0;
  if (fresh || (objects == 1 && ours && version == kSchemaVersion)) return Opened::Ok;
  lastError_ = file_.string() + " is not a settings database of this game (schema version " +
               std::to_string(version) + ", " + std::to_string(objects) + " schema objects)";
  return Opened::Corrupt;
}

int SqliteSettingsBackend::CreateSchema() {
  const std::string script = "BEGIN IMMEDIATE; " + std::string(kCreateTable) +
                             "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
  const int code = sqlite3_exec(db_, script.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK && !sqlite3_get_autocommit(db_))
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return code;
}

int SqliteSettingsBackend::ReadRows(std::vector<StoredSetting>& rows) {
  rows.clear();
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &raw, nullptr);
  Statement select(raw);
  if (code != SQLITE_OK) return code;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    const char* problem = "";
    const std::string_view key = ColumnText(select.get(), 0);
    if (const std::optional<SettingValue> value = DecodeValue(select.get(), problem)) {
      rows.push_back({std::string(key), *value});
      continue;
    }
    // Storage that cannot be written is read again on every retry; a key is reported once.
    if (!reportedKeys_.emplace(key).second) continue;
    Log::Error("settings: \"" + std::string(key) + "\" in " + file_.string() + ": " + problem +
               "; it reads as absent");
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

int SqliteSettingsBackend::PrepareStatements() {
  int code = Prepare(db_, "BEGIN IMMEDIATE", begin_);
  if (code == SQLITE_OK) code = Prepare(db_, "COMMIT", commit_);
  if (code == SQLITE_OK) code = Prepare(db_, "ROLLBACK", rollback_);
  if (code == SQLITE_OK) {
    code = Prepare(db_, "INSERT OR REPLACE INTO settings(key, type, value) VALUES (?1, ?2, ?3)", upsert_);
  }
  return code;
}

// Without WAL a Normal commit could tear the file on a power cut, so there every commit is Full.
int SqliteSettingsBackend::SetDurability(Durability durability) {
  const Durability wanted = wal_ ? durability : Durability::Full;
  if (synchronous_ == wanted) return SQLITE_OK;
  const char* pragma =
      wanted == Durability::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL";
  const int code = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) synchronous_ = wanted;
  return code;
}

int SqliteSettingsBackend::Upsert(const SettingsRow& row) {
  sqlite3_bind_text(upsert_, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
  if (row.value.type == SettingType::Int) {
    sqlite3_bind_int(upsert_, 2, kIntType);
    sqlite3_bind_int(upsert_, 3, row.value.AsInt());
  } else {
    sqlite3_bind_int(upsert_, 2, kFloatType);
    sqlite3_bind_double(upsert_, 3, row.value.AsFloat());
  }
  return Run(upsert_);
}

SqliteSettingsBackend::Opened SqliteSettingsBackend::Problem(int code, std::string_view doing) {
  lastError_ =
      std::string(doing) + " " + file_.string() + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
  return IsCorruption(code) ? Opened::Corrupt : Opened::Unavailable;
}

bool SqliteSettingsBackend::MoveAside(std::string& asideName) {
  const std::string base = std::string(kFileName) + ".corrupt-" + UtcStamp();
  const auto taken = [&](const std::string& name) {
    std::error_code error;
    if (std::filesystem::exists(directory_ / name, error)) return true;
    for (std::string_view suffix : kSideFileSuffixes) {
      if (std::filesystem::exists(WithSuffix(directory_ / name, suffix), error)) return true;
    }
    return false;
  };
  asideName = base;
  for (int n = 2; taken(asideName); ++n) asideName = base + "." + std::to_string(n);
  const std::filesystem::path aside = directory_ / asideName;
  for (std::string_view suffix : kSideFileSuffixes) {
    if (!MoveIfPresent(WithSuffix(file_, suffix), WithSuffix(aside, suffix))) return false;
  }
  return MoveIfPresent(file_, aside);
}

bool SqliteSettingsBackend::MoveIfPresent(const std::filesystem::path& from,
                                          const std::filesystem::path& to) {
  const std::string reason = lastError_;
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(from, error))) {
    if (!error || error == std::errc::no_such_file_or_directory) return true;
  } else {
    std::filesystem::rename(from, to, error);
    if (!error) return true;
  }
  return Fail(reason + ", and " + from.filename().string() + " could not be moved aside: " + error.message());
}

bool SqliteSettingsBackend::Fail(std::string message) {
  lastError_ = std::move(message);
  return false;
}

void SqliteSettingsBackend::Close() {
  for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &upsert_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  synchronous_.reset();
  wal_ = false;
}

}  // namespace engine
