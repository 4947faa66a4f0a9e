// Settings kept in memory, for tests and the headless fixture. It records every commit, so a test sees
// how many transactions a frame made and how durable each was, and it can play an unreachable disk, a
// read-only one and a damaged file.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/settings/settings_backend.h"

namespace engine {

class MemorySettingsBackend final : public SettingsBackend {
 public:
  struct CommitRecord {
    Durability durability;
    std::vector<StoredSetting> rows;
  };
  using Rows = std::map<std::string, SettingValue, std::less<>>;

  MemorySettingsBackend() = default;
  // Progress already on the "disk" when the store opens.
  explicit MemorySettingsBackend(const std::vector<StoredSetting>& stored);

  SettingsLoad Load(std::vector<StoredSetting>& rows) override;
  bool Commit(std::span<const SettingsRow> rows, Durability durability) override;
  std::string_view LastError() const override;

  // While unavailable, Load and Commit fail as a full disk or a read-only folder would.
  void SetAvailable(bool available) { available_ = available; }
  // While read-only, Load reads the rows and Commit fails, as a read-only folder or a full disk would.
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // The next Load finds the stored rows damaged: it sets them aside and starts empty.
  void Damage() { damaged_ = true; }

  const Rows& stored() const { return stored_; }
  const std::vector<CommitRecord>& commits() const { return commits_; }
  int failedAttempts() const { return failedAttempts_; }

 private:
  bool Unavailable();

  Rows stored_;
  std::vector<CommitRecord> commits_;
  int failedAttempts_ = 0;
  bool available_ = true;
  bool readOnly_ = false;
  bool damaged_ = false;
};

}  // namespace engine
