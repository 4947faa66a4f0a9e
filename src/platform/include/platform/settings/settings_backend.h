// Where the settings store keeps its rows between runs: SQLite on a device, memory in tests. The store
// owns the policy (what to commit, when, how durably, when to retry); a backend only loads and commits.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/setting_value.h"

namespace engine {

// Full returns once the commit is on the disk; Normal may lose the latest commits on a power cut, never
// the earlier ones, and a later Full commit makes them durable too.
enum class Durability { Normal, Full };

// A row to commit; the key stays valid for the duration of the commit.
struct SettingsRow {
  std::string_view key;
  SettingValue value;
};

// A row found in storage when it is opened.
struct StoredSetting {
  std::string key;
  SettingValue value;
};

// What opening the storage gave.
struct SettingsLoad {
  enum class Access {
    ReadWrite,
    // The rows were read, but storage refuses writes (a read-only folder, a full disk).
    ReadOnly,
    // Nothing could be read now; the store calls Load again later.
    None,
  };
  Access access = Access::None;
  // A damaged or foreign file was moved aside on the way, so the progress it held is out of play.
  bool movedAside = false;
};

class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;

  // Opens the storage and replaces `rows` with everything it holds.
  virtual SettingsLoad Load(std::vector<StoredSetting>& rows) = 0;
  // Writes every row in one transaction, or none of them.
  virtual bool Commit(std::span<const SettingsRow> rows, Durability durability) = 0;
  // Why the last Load or Commit failed, or why storage opened read-only, for the log line.
  virtual std::string_view LastError() const = 0;
};

}  // namespace engine
