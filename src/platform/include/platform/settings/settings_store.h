// Saved progress and player settings: ints and floats by key. Every row is loaded at open and read from
// memory; what changed in a frame is committed at the end of that frame, all of it in one transaction.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"
#include "platform/settings/settings_backend.h"

namespace engine {

class SettingsStore final : public Service<SettingsStore> {
 public:
  // What the player should be told about saved progress, once each time it happens: a damaged file
  // was moved aside, or changes cannot reach the disk (it is read-only, full or unreachable).
  enum class Notice : std::uint8_t { ProgressReset, CannotSave };

  // settings.db in `directory`, which is created when missing.
  static std::unique_ptr<SettingsStore> OpenDirectory(const std::filesystem::path& directory);
  // Nothing outlives the store: tests and the headless fixture.
  static std::unique_ptr<SettingsStore> InMemory();

  explicit SettingsStore(std::unique_ptr<SettingsBackend> backend);
  // Commits what is still dirty, so leaving without a Flush loses nothing.
  ~SettingsStore();

  // Longer key names are refused (logged, nothing stored): far longer than any the game uses, and
  // short enough that the whole progress travels with a replay.
  static constexpr size_t kMaxKeyBytes = 256;
  static bool TakesKey(std::string_view key) { return !key.empty() && key.size() <= kMaxKeyBytes; }

  // A key holds one type; reading it as the other type gives the default, writing it as the other
  // type replaces it. Only finite floats are saved: writing NaN or an infinity is a programming error.
  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  bool HasKey(std::string_view key) const;

  // The stored value with its type, for tools such as the automation driver.
  std::optional<SettingValue> Find(std::string_view key) const;
  // Every stored key with its value, in key order: what a replay needs to start from the same progress.
  std::vector<std::pair<std::string, SettingValue>> Rows() const;

  // Player settings that change continuously (a dragged slider): committed with Normal durability at
  // most twice a second while they keep changing, and carried along by any Full commit.
  void SetCoalescedKeys(std::span<const std::string_view> keys);

  // The oldest notice the player has not been shown yet, taken off the list; nothing when all is well.
  std::optional<Notice> TakeNotice();

  // Called by the frame loop at the end of every frame with a clock in seconds that never pauses.
  void CommitFrame(double now);
  // Commits everything dirty now, durably: on scene load and quit.
  void Flush();

 private:
  struct Entry {
    SettingValue value;
    bool dirty = false;
    bool coalesced = false;
  };

  void Adopt(std::vector<StoredSetting>& rows);
  void Set(std::string_view key, SettingValue value);
  void MarkDirty(Entry& entry);
  bool IsCoalesced(std::string_view key) const;
  void Commit(Durability durability, double now);
  bool OpenLate();
  void Fail(double now);
  void Tell(Notice notice);

  std::unique_ptr<SettingsBackend> backend_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<std::string> coalescedKeys_;
  std::vector<SettingsRow> batch_;  // reused by every commit
  int dirtyProgress_ = 0;
  int dirtyCoalesced_ = 0;
  double lastNow_;
  double lastNormalCommit_;
  double lastFailure_;
  bool opened_ = false;   // the backend's rows are in memory
  bool failing_ = false;  // an error line is out; the next success logs the recovery
  bool memoryOnly_ = false;
  std::uint8_t untoldNotices_ = 0;  // one bit per Notice
};

}  // namespace engine
