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

class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;

  // Opens the storage and replaces `rows` with everything it holds; false when it cannot be reached now
  // (the store calls it again later).
  virtual bool Load(std::vector<StoredSetting>& rows) = 0;
  // Writes every row in one transaction, or none of them.
  virtual bool Commit(std::span<const SettingsRow> rows, Durability durability) = 0;
  // Why the last Load or Commit failed, for the log line.
  virtual std::string_view LastError() const = 0;
};

}  // namespace engine
