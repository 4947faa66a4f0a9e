/*
 * Holds settings in a map in memory and writes changed ones to a backend in batches. Getters read
 * the map alone; setters update it and mark the entry dirty, and CommitFrame or Flush later passes
 * the dirty entries to Commit. Two counters, for coalesced keys and for the rest, must agree with
 * the dirty flags, because they decide whether and how soon a commit runs. After a failure changes
 * stay dirty for a retry, but once the store is memory-only it writes nothing more.
 */
#include "platform/settings/settings_store.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/log.h"
#include "platform/settings/memory_settings_backend.h"
#include "platform/system/saved_files.h"
#include "settings/sqlite_settings_backend.h"

namespace engine {
namespace {

constexpr double kCoalesceSeconds = 0.5;
// Long enough that an unwritable disk costs nothing noticeable, short enough to save soon after it heals.
constexpr double kRetrySeconds = 5.0;
// Subtracting minus infinity gives infinity, so the first coalesced commit, or the first retry
// after a failed opening, does not wait.
constexpr double kNever = -std::numeric_limits<double>::infinity();

// A clock that went backwards counts as elapsed, so nothing waits forever.
bool Elapsed(double since, double interval, double now) {
  // With since 10 and interval 0.5, a now of 10.25 is too early, 10.5 is enough, and 9 passes as a
  // clock that went back.
  return now < since || now - since >= interval;
}

// Call it only with a value that is not finite; a finite one would come back named as an infinity.
const char* NonFiniteName(float value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "infinity" : "-infinity";
}

// One bit per notice, so telling the same one twice before TakeNotice delivers it once. Enum
// values must stay below 8 to fit the byte.
std::uint8_t Bit(SettingsStore::Notice notice) {
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(notice));
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::OpenDirectory(const std::filesystem::path& directory) {
  return std::make_unique<SettingsStore>(std::make_unique<SqliteSettingsBackend>(directory));
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
  return std::make_unique<SettingsStore>(std::make_unique<MemorySettingsBackend>());
}

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend)
    : backend_(std::move(backend)), lastNow_(kNever), lastNormalCommit_(kNever), lastFailure_(kNever) {
  assert(backend_ && "a settings store needs a backend; use OpenDirectory or InMemory");
  std::vector<StoredSetting> rows;
  const SettingsLoad load = backend_->Load(rows);
  if (load.movedAside) Tell(Notice::ProgressReset);
  // Storage that holds nothing to play with is worth retrying, so it may yet save this session.
  const bool nothingToRead = load.access == SettingsLoad::Access::ReadOnly && rows.empty();
  // Read-only storage without rows takes the None path, because memoryOnly_ would end all retries,
  // while opened_ left false sends a later Commit through OpenLate.
  switch (nothingToRead ? SettingsLoad::Access::None : load.access) {
    case SettingsLoad::Access::None:
      failing_ = true;
      Tell(Notice::CannotSave);
      Log::Error("settings: cannot open saved progress (" + std::string(backend_->LastError()) +
                 "); playing from defaults in memory and retrying");
      return;
    case SettingsLoad::Access::ReadOnly:
      // Play moves on from what the file holds; writing that back later would first need proof that
      // nothing else changed the file meanwhile, so the next start opens it afresh instead.
      memoryOnly_ = true;
      Tell(Notice::CannotSave);
      Log::Error("settings: saved progress can be read but not written (" +
                 std::string(backend_->LastError()) +
                 "); playing with it and keeping changes in memory until the next start");
      break;
    case SettingsLoad::Access::ReadWrite:
      break;
  }
  opened_ = true;
  Adopt(rows);
}

// Values our own writes cannot have made are dropped, so no reader ever computes with them.
void SettingsStore::Adopt(std::vector<StoredSetting>& rows) {
  for (StoredSetting& row : rows) {
    if (row.value.type == SettingType::Float && !std::isfinite(row.value.AsFloat())) {
      Log::Error("settings: \"" + row.key + "\" holds " + NonFiniteName(row.value.AsFloat()) +
                 ", not a finite number; it reads as absent");
      continue;
    }
    if (!TakesKey(row.key)) {
      Log::Error("settings: a key of " + std::to_string(row.key.size()) +
                 " bytes is longer than any the store takes; it reads as absent");
      continue;
    }
    entries_.insert_or_assign(std::move(row.key), Entry{row.value});
  }
  // Reserving room for every entry here, and again when Set adds a key, lets Commit fill the batch
  // without growing it even when all entries are dirty.
  batch_.reserve(entries_.size());
}

SettingsStore::~SettingsStore() {
  Flush();
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const auto it = entries_.find(key);
  // A key held as a float is not converted; it gives the default, just like a missing key.
  if (it == entries_.end() || it->second.value.type != SettingType::Int) return defaultValue;
  return it->second.value.AsInt();
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = entries_.find(key);
  if (it == entries_.end() || it->second.value.type != SettingType::Float) return defaultValue;
  return it->second.value.AsFloat();
}

void SettingsStore::SetInt(std::string_view key, int value) {
  Set(key, SettingValue::Int(value));
}
void SettingsStore::SetFloat(std::string_view key, float value) {
  assert(std::isfinite(value) && "only finite floats are saved; check the value before writing it");
  // Where NDEBUG removes the assert, this check still refuses the value, and the key keeps what it
  // held before.
  if (!std::isfinite(value)) {
    Log::Error("settings: refused to save " + std::string(NonFiniteName(value)) + " under \"" +
               std::string(key) + "\"");
    return;
  }
  Set(key, SettingValue::Float(value));
}

bool SettingsStore::HasKey(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

std::optional<SettingValue> SettingsStore::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second.value;
}

std::vector<std::pair<std::string, SettingValue>> SettingsStore::Rows() const {
  std::vector<std::pair<std::string, SettingValue>> rows;
  rows.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) rows.emplace_back(key, entry.value);
  return rows;
}

std::optional<SettingsStore::Notice> SettingsStore::TakeNotice() {
  // When both notices wait, ProgressReset comes out first. A call clears only the bit it returns,
  // so a caller needs to ask again to get the other.
  for (Notice notice : {Notice::ProgressReset, Notice::CannotSave}) {
    if (!(untoldNotices_ & Bit(notice))) continue;
    untoldNotices_ &= static_cast<std::uint8_t>(~Bit(notice));
    return notice;
  }
  return std::nullopt;
}

void SettingsStore::SetCoalescedKeys(std::span<const std::string_view> keys) {
  coalescedKeys_.assign(keys.begin(), keys.end());
  dirtyProgress_ = 0;
  dirtyCoalesced_ = 0;
  // Entries carry their own coalesced flag, so a new key list means sorting them again and
  // recounting from zero. A single dirty key that joins the list moves the counts from 1 and 0 to
  // 0 and 1.
  for (auto& [key, entry] : entries_) {
    entry.coalesced = IsCoalesced(key);
    if (entry.dirty) ++(entry.coalesced ? dirtyCoalesced_ : dirtyProgress_);
  }
}

void SettingsStore::CommitFrame(double now) {
  // Kept even when nothing is written, since Flush has no clock and passes this time on to Commit.
  lastNow_ = now;
  if (dirtyProgress_ + dirtyCoalesced_ == 0 || memoryOnly_) return;
  if (failing_ && !Elapsed(lastFailure_, kRetrySeconds, now)) return;
  // One dirty key outside the coalesced list forces a full commit at once, and it carries the
  // dirty coalesced entries along. Coalesced changes alone wait: after a normal commit at 10.0,
  // changes at 10.1 and 10.4 go out together in the first frame from 10.5 on.
  if (dirtyProgress_ > 0) return Commit(Durability::Full, now);
  if (Elapsed(lastNormalCommit_, kCoalesceSeconds, now)) Commit(Durability::Normal, now);
}

void SettingsStore::Flush() {
  if (dirtyProgress_ + dirtyCoalesced_ == 0 || memoryOnly_) return;
  // Skips both the coalescing delay and the retry wait, so a flush while saving is failing tries
  // the storage right away.
  Commit(Durability::Full, lastNow_);
}

void SettingsStore::Set(std::string_view key, SettingValue value) {
  if (!TakesKey(key)) {
    Log::Error("settings: refused a key of " + std::to_string(key.size()) + " bytes; a key is 1 to " +
               std::to_string(kMaxKeyBytes) + " bytes long");
    return;
  }
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    // The entry must start clean: MarkDirty below skips dirty entries, so one created dirty would
    // never be counted and could not trigger a commit.
    it = entries_.emplace(std::string(key), Entry{value, false, IsCoalesced(key)}).first;
    batch_.reserve(entries_.size());
  } else if (it->second.value == value) {
    // An unchanged value leaves the entry as it was, so setting the same value every frame causes
    // no commits.
    return;
  }
  it->second.value = value;
  MarkDirty(it->second);
}

void SettingsStore::MarkDirty(Entry& entry) {
  if (entry.dirty) return;
  entry.dirty = true;
  ++(entry.coalesced ? dirtyCoalesced_ : dirtyProgress_);
}

bool SettingsStore::IsCoalesced(std::string_view key) const {
  return std::find(coalescedKeys_.begin(), coalescedKeys_.end(), key) != coalescedKeys_.end();
}

void SettingsStore::Commit(Durability durability, double now) {
  if (!opened_ && !OpenLate()) {
    // When OpenLate has just made the store memory-only, there is nothing left to retry, so the
    // failure is not recorded.
    if (!memoryOnly_) Fail(now);
    return;
  }
  batch_.clear();
  for (const auto& [key, entry] : entries_) {
    if (entry.dirty) batch_.push_back({key, entry.value});
  }
  // Flags and counters are cleared only once the backend has accepted the batch. After a failure
  // the entries stay dirty, and the next attempt sends their latest values.
  if (!backend_->Commit(batch_, durability)) return Fail(now);
  SavedFiles::Changed();
  for (auto& [key, entry] : entries_) entry.dirty = false;
  dirtyProgress_ = 0;
  dirtyCoalesced_ = 0;
  if (durability == Durability::Normal) lastNormalCommit_ = now;
  if (!failing_) return;
  failing_ = false;
  Log::Info("settings: saving progress works again");
}

// Storage that could not be opened at start has become reachable. If it holds rows, they are progress
// this session never saw: committing values that grew from defaults over them would lose that progress,
// so the file is left as it is and the next start reads it.
bool SettingsStore::OpenLate() {
  std::vector<StoredSetting> rows;
  const SettingsLoad load = backend_->Load(rows);
  if (load.movedAside) Tell(Notice::ProgressReset);
  // Read-only access does not count as open here; Commit records a failure and a later attempt
  // loads again.
  if (load.access != SettingsLoad::Access::ReadWrite) return false;
  if (!rows.empty()) {
    memoryOnly_ = true;
    Log::Error(
        "settings: saved progress became readable after play started from defaults; leaving it "
        "untouched until the next start");
    return false;
  }
  // No rows need adopting, and entries set since the start are still dirty, so the Commit that
  // called this writes them next.
  opened_ = true;
  return true;
}

void SettingsStore::Fail(double now) {
  // Each failure restarts the wait: after one at 20, CommitFrame tries again from 25. The notice
  // and the log line come only with the first failure in a row, until a successful commit clears
  // failing_.
  lastFailure_ = now;
  if (failing_) return;
  failing_ = true;
  Tell(Notice::CannotSave);
  Log::Error("settings: cannot save progress (" + std::string(backend_->LastError()) +
             "); keeping changes in memory and retrying");
}

void SettingsStore::Tell(Notice notice) {
  untoldNotices_ |= Bit(notice);
}

}  // namespace engine
