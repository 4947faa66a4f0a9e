// Saved progress on disk: settings.db, one WITHOUT ROWID table in WAL mode. A corrupt or foreign file (or
// a folder where the file belongs) is moved aside, never deleted; a file that cannot be written is read
// without writing and reported as read-only, never as corruption, so the player's file is not touched.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/settings/settings_backend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteSettingsBackend final : public SettingsBackend {
 public:
  explicit SqliteSettingsBackend(std::filesystem::path directory);
  ~SqliteSettingsBackend() override;

  SqliteSettingsBackend(const SqliteSettingsBackend&) = delete;
  SqliteSettingsBackend& operator=(const SqliteSettingsBackend&) = delete;

  SettingsLoad Load(std::vector<StoredSetting>& rows) override;
  bool Commit(std::span<const SettingsRow> rows, Durability durability) override;
  std::string_view LastError() const override { return lastError_; }

 private:
  enum class Opened { Ok, Corrupt, Unavailable };
  enum class Mode { ReadWrite, ReadOnly };

  Opened OpenChecked(std::vector<StoredSetting>& rows, Mode mode);
  int OpenForReading();
  Opened CheckSchema(bool& fresh);
  int CreateSchema();
  int ReadRows(std::vector<StoredSetting>& rows);
  int PrepareStatements();
  int SetDurability(Durability durability);
  int Upsert(const SettingsRow& row);
  Opened Problem(int code, std::string_view doing);
  bool MoveAside(std::string& asideName);
  bool MoveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to);
  bool Fail(std::string message);
  void Close();

  std::filesystem::path directory_;
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::optional<Durability> synchronous_;
  bool wal_ = false;
  std::string lastError_;
  std::set<std::string, std::less<>> reportedKeys_;  // malformed rows already logged
};

}  // namespace engine
