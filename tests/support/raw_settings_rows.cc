/*
 * Writes rows into the settings database through SQLite directly, so tests can plant contents of
 * their own choosing. The store first creates the file, then a single prepared statement is bound,
 * run and reset for each row.
 */
#include "support/raw_settings_rows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/settings/settings_store.h"

namespace testing_support {

void WriteRawSettingsRows(const std::filesystem::path& folder, std::span<const RawSettingsRow> rows) {
  // Opening the store sets up the table that the insert relies on, and reset closes it before the
  // second connection opens.
  engine::SettingsStore::OpenDirectory(folder).reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &db), SQLITE_OK);
  // The table's own check would refuse a foreign type code, which is just what these rows may hold.
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_stmt* insert = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings(key, type, value) VALUES (?1, ?2, ?3)",
                               -1, &insert, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  for (const RawSettingsRow& row : rows) {
    sqlite3_bind_text(insert, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, row.typeCode);
    // The storage is chosen apart from the type code, so a row can claim one type and hold
    // another.
    switch (row.storage) {
      case RawSettingsRow::Storage::Integer:
        sqlite3_bind_int64(insert, 3, row.integer);
        break;
      case RawSettingsRow::Storage::Real:
        sqlite3_bind_double(insert, 3, row.real);
        break;
      case RawSettingsRow::Storage::Text:
        sqlite3_bind_text(insert, 3, row.bytes.data(), static_cast<int>(row.bytes.size()), SQLITE_TRANSIENT);
        break;
      case RawSettingsRow::Storage::Blob:
        sqlite3_bind_blob(insert, 3, row.bytes.data(), static_cast<int>(row.bytes.size()), SQLITE_TRANSIENT);
        break;
      case RawSettingsRow::Storage::Null:
        sqlite3_bind_null(insert, 3);
        break;
    }
    // A refused row is recorded without leaving the function, so the remaining rows and the
    // cleanup still run.
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << row.key << ": " << sqlite3_errmsg(db);
    sqlite3_reset(insert);
  }
  // The statement goes first, because sqlite3_close refuses to close a connection that still has
  // one.
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

}  // namespace testing_support
