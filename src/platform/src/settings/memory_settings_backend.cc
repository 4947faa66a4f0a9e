/*
 * Keeps settings in a map in place of a disk, with flags that make it act as unavailable,
 * read-only or damaged, while it records accepted commits and counts refused attempts.
 */
#include "platform/settings/memory_settings_backend.h"

namespace engine {

MemorySettingsBackend::MemorySettingsBackend(const std::vector<StoredSetting>& stored) {
  for (const StoredSetting& row : stored) stored_.insert_or_assign(row.key, row.value);
}

SettingsLoad MemorySettingsBackend::Load(std::vector<StoredSetting>& rows) {
  rows.clear();
  if (!available_) {
    Unavailable();
    return {};
  }
  // The damage flag is copied into the result before it is cleared, so one load reports it and
  // returns no rows, and the next load reads normally.
  SettingsLoad load{readOnly_ ? SettingsLoad::Access::ReadOnly : SettingsLoad::Access::ReadWrite, damaged_};
  if (damaged_) stored_.clear();
  damaged_ = false;
  for (const auto& [key, value] : stored_) rows.push_back({key, value});
  return load;
}

bool MemorySettingsBackend::Commit(std::span<const SettingsRow> rows, Durability durability) {
  if (!available_ || readOnly_) return Unavailable();
  CommitRecord& record = commits_.emplace_back(CommitRecord{durability, {}});
  for (const SettingsRow& row : rows) {
    stored_.insert_or_assign(std::string(row.key), row.value);
    record.rows.push_back({std::string(row.key), row.value});
  }
  return true;
}

std::string_view MemorySettingsBackend::LastError() const {
  return readOnly_ ? "storage is read-only" : "storage unavailable";
}

// Returns false so that Commit can count the refusal and fail in one statement.
bool MemorySettingsBackend::Unavailable() {
  ++failedAttempts_;
  return false;
}

}  // namespace engine
