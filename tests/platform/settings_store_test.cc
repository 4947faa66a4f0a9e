/*
 * Tests a settings store at two levels: against an in-memory backend that records its commits and
 * can be told to fail, and against real SQLite files in a temporary folder. In both, a fixture
 * opens a store, the test sets values and passes its own clock, in seconds, to CommitFrame, and
 * the result is read from the store, the backend or a store opened again on the same folder. Time
 * is simulated, so thirty seconds of play need no waiting. The log capture is shared by the whole
 * process: each fixture clears it at the start, and tests that prepare files first clear it again
 * before the part they count.
 */
#include "platform/settings/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/settings/memory_settings_backend.h"
#include "support/raw_settings_rows.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Changes to these keys may wait and commit with Normal durability. A change to a key outside this
// list makes the frame's commit Full, and that commit takes the waiting keys along.
constexpr std::string_view kCoalesced[] = {"volume", "camera"};
// Seconds per frame at 60 frames a second. Tests multiply it by a frame number to get the clock,
// so frame 30 is at 0.5.
constexpr double kFrame = 1.0 / 60;

// Counts what was captured since the last Log::ClearCaptured, so a test's numbers depend on where
// it last cleared the log.
int CountLines(LogLevel level) {
  const auto& lines = Log::Captured();
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) { return line.level == level; }));
}

// Keeps the order of the rows in the commit, so comparing the result with a list also pins that
// the store hands over its rows sorted by key.
std::vector<std::string> KeysOf(const MemorySettingsBackend::CommitRecord& record) {
  std::vector<std::string> keys;
  for (const StoredSetting& row : record.rows) keys.push_back(row.key);
  return keys;
}

// The store's policy, seen through the commits the memory backend records.
class SettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override { Log::ClearCaptured(); }

  // Stored rows together with `available` false make a disk that holds progress the store could
  // not read when it opened, which is a different case from an empty disk that is unavailable.
  SettingsStore& Open(const std::vector<StoredSetting>& stored = {}, bool available = true) {
    return OpenWith(stored, [available](MemorySettingsBackend& disk) { disk.SetAvailable(available); });
  }
  // `prepare` sets up the disk before the store opens it.
  SettingsStore& OpenWith(const std::vector<StoredSetting>& stored,
                          const std::function<void(MemorySettingsBackend&)>& prepare) {
    auto backend = std::make_unique<MemorySettingsBackend>(stored);
    // An empty function means a healthy disk. Calling an empty std::function would throw, and some
    // notice cases pass one.
    if (prepare) prepare(*backend);
    // Taken before the move leaves `backend` null. The object itself stays where it is, so the
    // pointer remains good for as long as the store lives.
    backend_ = backend.get();
    store_ = std::make_unique<SettingsStore>(std::move(backend));
    store_->SetCoalescedKeys(kCoalesced);
    return *store_;
  }

  // Goes through backend_, so it may only be called after Open or OpenWith.
  const std::vector<MemorySettingsBackend::CommitRecord>& commits() const { return backend_->commits(); }

  // Not owned: store_ owns the backend, and this pointer lets a test change the disk's condition
  // and look at its contents while the store is using it.
  MemorySettingsBackend* backend_ = nullptr;
  std::unique_ptr<SettingsStore> store_;
};

// No CommitFrame runs here, so the reads are answered from memory and do not depend on a commit.
TEST_F(SettingsStoreTest, WritesAreVisibleAtOnceAndKeysAreCaseSensitive) {
  SettingsStore& store = Open();
  store.SetInt("Level", 3);
  EXPECT_EQ(store.GetInt("Level", 1), 3);
  EXPECT_TRUE(store.HasKey("Level"));
  EXPECT_FALSE(store.HasKey("level"));
  EXPECT_EQ(store.GetInt("level", 1), 1);
}

TEST_F(SettingsStoreTest, AKeyHoldsOneTypeAndTheOtherTypeReplacesIt) {
  SettingsStore& store = Open({{"engine0", SettingValue::Int(7)}});
  // The stored 7 is an Int, so a float read gives the fallback 2.5 and not 7.0: reads do not
  // convert between types.
  EXPECT_EQ(store.GetFloat("engine0", 2.5f), 2.5f);

  store.SetFloat("engine0", 4.0f);
  // After the float write the Int is gone, so the int read falls back to -1. A key never holds one
  // value of each type side by side.
  EXPECT_EQ(store.GetInt("engine0", -1), -1);
  EXPECT_EQ(store.GetFloat("engine0", 0), 4.0f);
  store.CommitFrame(0);
  EXPECT_EQ(backend_->stored().at("engine0"), SettingValue::Float(4.0f));
}

// One stored value, one write to the same key, and whether that write should lead to a commit.
struct RewriteCase {
  const char* name;
  SettingValue stored;
  std::function<void(SettingsStore&)> write;
  bool commits;
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// its messages instead of the raw bytes of the struct.
void PrintTo(const RewriteCase& c, std::ostream* os) {
  *os << c.name;
}

class RewriteTest : public SettingsStoreTest, public testing::WithParamInterface<RewriteCase> {};

TEST_P(RewriteTest, CommitsOnlyWhenTheBitsChange) {
  const RewriteCase& c = GetParam();
  SettingsStore& store = Open({{"key", c.stored}});
  c.write(store);
  store.CommitFrame(0);
  EXPECT_EQ(commits().size(), c.commits ? 1u : 0u);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// NegativeZero is the telling case: 0.0f == -0.0f is true, yet the write must commit, so comparing
// the numbers with == would not be enough. OtherType shows the same for types: 1 and 1.0f are
// equal as numbers but are stored differently. The last argument turns each name into part of the
// test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rewrites, RewriteTest,
    testing::Values(
        RewriteCase{"SameInt", SettingValue::Int(7), [](auto& s) { s.SetInt("key", 7); }, false},
        RewriteCase{"SameFloat", SettingValue::Float(0.1f), [](auto& s) { s.SetFloat("key", 0.1f); }, false},
        RewriteCase{"NegativeZero", SettingValue::Float(0.0f), [](auto& s) { s.SetFloat("key", -0.0f); },
                    true},
        RewriteCase{"OtherInt", SettingValue::Int(7), [](auto& s) { s.SetInt("key", 8); }, true},
        RewriteCase{"OtherType", SettingValue::Int(1), [](auto& s) { s.SetFloat("key", 1.0f); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Two seconds of frames and a Flush, which would also write waiting keys. A value loaded at
// opening does not count as a change.
TEST_F(SettingsStoreTest, FramesWithoutChangesCommitNothing) {
  SettingsStore& store = Open({{"money", SettingValue::Int(10)}});
  for (int frame = 0; frame < 120; ++frame) store.CommitFrame(frame * kFrame);
  store.Flush();
  EXPECT_TRUE(commits().empty());
}

TEST_F(SettingsStoreTest, AFramesChangesCommitInOneFullTransaction) {
  SettingsStore& store = Open();
  store.SetInt("money", 100);
  store.SetInt("car3", 1);
  store.SetFloat("engine3", 7);
  // The second write to "money" in the same frame replaces the first, so the commit carries one
  // row for it, holding 40 and not 100.
  store.SetInt("money", 40);
  store.CommitFrame(0);
  // A second frame with nothing new shows that the commit emptied the set of changes; otherwise
  // the same rows would be committed twice.
  store.CommitFrame(kFrame);

  ASSERT_EQ(commits().size(), 1u);
  EXPECT_EQ(commits()[0].durability, Durability::Full);
  EXPECT_EQ(KeysOf(commits()[0]), (std::vector<std::string>{"car3", "engine3", "money"}));
  EXPECT_EQ(backend_->stored().at("money"), SettingValue::Int(40));
}

// Simulates a slider that writes a new value in each of 120 frames and is then left alone for two
// more seconds, long enough for the last value to get its turn.
TEST_F(SettingsStoreTest, CoalescedKeysCommitAtMostTwiceASecondAndEndOnTheLastValue) {
  SettingsStore& store = Open();
  std::vector<double> commitTimes;
  float volume = 0;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    const double now = frame * kFrame;
    if (now < 2) store.SetFloat("volume", volume += 0.001f);  // dragged for two seconds, then let go
    // A commit is dated by the frame in which the list of commits grew.
    const size_t before = commits().size();
    store.CommitFrame(now);
    if (commits().size() > before) commitTimes.push_back(now);
  }

  ASSERT_GE(commitTimes.size(), 2u);
  // With at least half a second between commits, a drag from 0 to just under 2 seconds leaves room
  // for commits near 0, 0.5, 1.0 and 1.5, and one more near 2.0 for the final value: five in all.
  EXPECT_LE(commitTimes.size(), 5u);
  // The small allowance absorbs the rounding in frame * kFrame; without it, a gap of exactly half
  // a second could come out slightly short.
  for (size_t i = 1; i < commitTimes.size(); ++i) EXPECT_GE(commitTimes[i] - commitTimes[i - 1], 0.5 - 1e-9);
  for (const auto& commit : commits()) EXPECT_EQ(commit.durability, Durability::Normal);
  // Compared with the very float that was summed up, because 120 additions of 0.001f need not give
  // exactly 0.12f.
  EXPECT_EQ(backend_->stored().at("volume"), SettingValue::Float(volume));
}

TEST_F(SettingsStoreTest, AFullCommitCarriesPendingCoalescedKeys) {
  SettingsStore& store = Open();
  store.SetInt("camera", 1);
  store.CommitFrame(0);
  store.SetInt("camera", 0);  // too soon after the last commit of "camera": waits
  store.CommitFrame(0.1);
  ASSERT_EQ(commits().size(), 1u);

  store.SetInt("best1", 900);
  // "best1" is not a coalesced key, so it commits at once. "camera" rides along although only 0.2
  // seconds have passed since its last commit, and the whole transaction is Full.
  store.CommitFrame(0.2);
  ASSERT_EQ(commits().size(), 2u);
  EXPECT_EQ(commits()[1].durability, Durability::Full);
  EXPECT_EQ(KeysOf(commits()[1]), (std::vector<std::string>{"best1", "camera"}));

  // By now the half-second wait is long over, so a "camera" change still marked as pending would
  // show up as a third commit.
  store.CommitFrame(1.0);  // nothing is left for the coalesced window to commit
  EXPECT_EQ(commits().size(), 2u);
}

TEST_F(SettingsStoreTest, FlushCommitsPendingCoalescedKeysDurably) {
  SettingsStore& store = Open();
  store.SetFloat("volume", 0.5f);
  store.CommitFrame(0);
  store.SetFloat("volume", 0.25f);
  // Only 0.1 seconds after the first commit, so 0.25 is still waiting. Flush has to write it
  // without regard to the wait, and with Full durability instead of the Normal that a coalesced
  // key gets from a frame.
  store.CommitFrame(0.1);
  store.Flush();

  ASSERT_EQ(commits().size(), 2u);
  EXPECT_EQ(commits()[1].durability, Durability::Full);
  EXPECT_EQ(backend_->stored().at("volume"), SettingValue::Float(0.25f));
}

const float kInfinity = std::numeric_limits<float>::infinity();

TEST_F(SettingsStoreTest, StoredFloatsThatAreNotFiniteReadAsAbsentWithOneLineEach) {
  // Three values that are not finite, the largest finite float as the boundary that must pass, and
  // an ordinary Int to show that bad rows do not spoil their neighbours.
  SettingsStore& store = Open({{"engine0", SettingValue::Float(kInfinity)},
                               {"engine1", SettingValue::Float(-kInfinity)},
                               {"manevra0", SettingValue::Float(kNaN)},
                               {"manevra1", SettingValue::Float(std::numeric_limits<float>::max())},
                               {"money", SettingValue::Int(777)}});
  for (const char* key : {"engine0", "engine1", "manevra0"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetFloat(key, 4), 4) << key;
  }
  EXPECT_EQ(store.GetFloat("manevra1", 4), std::numeric_limits<float>::max()) << "finite, so it stays";
  EXPECT_EQ(store.GetInt("money", 0), 777);
  ASSERT_EQ(CountLines(LogLevel::Error), 3);
  EXPECT_NE(Log::Captured()[0].text.find("\"engine0\" holds infinity"), std::string::npos)
      << Log::Captured()[0].text;
  // Two seconds of frames give a repeated message or a clean-up write the chance to appear. The
  // store only ignores the bad rows; it does not rewrite or delete them.
  for (double now = 0; now < 2; now += kFrame) store.CommitFrame(now);
  EXPECT_EQ(CountLines(LogLevel::Error), 3) << "each is told once";
  EXPECT_TRUE(commits().empty()) << "dropping a value is no write";
}

TEST_F(SettingsStoreTest, WritingAFloatThatIsNotFiniteIsAProgrammingError) {
#if GTEST_HAS_DEATH_TEST
  SettingsStore& store = Open({{"engine0", SettingValue::Float(5)}});
  for (const float bad : {kNaN, kInfinity, -kInfinity}) {
    // In a debug build the write runs in a child process that must die with this message, so the
    // parent's store is never touched. With NDEBUG the macro simply runs the write here, and the
    // next check shows that the old value 5 survived it.
    EXPECT_DEBUG_DEATH(store.SetFloat("engine0", bad), "only finite floats") << bad;
    EXPECT_EQ(store.GetFloat("engine0", 0), 5) << "an optimised build refuses the write";
  }
#else
  GTEST_SKIP() << "no death tests where the tests run (wasm under node)";
#endif
}

// What the player is told about saved progress: each trouble once, in the order it happened.
struct NoticeCase {
  const char* name;
  // Both functions may be empty: OpenWith checks `before` and the test checks `during` before
  // calling.
  std::function<void(MemorySettingsBackend&)> before;  // the disk as the store opens
  std::function<void(MemorySettingsBackend&)> during;  // what happens to it in play
  std::vector<SettingsStore::Notice> told;
};
void PrintTo(const NoticeCase& c, std::ostream* os) {
  *os << c.name;
}

class NoticeTest : public SettingsStoreTest, public testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeTest, TellsEachTroubleOnce) {
  const NoticeCase& c = GetParam();
  // The stored "money" matters for the read-only cases: the store treats a read-only disk that
  // holds progress differently from an empty one.
  OpenWith({{"money", SettingValue::Int(777)}}, c.before);
  if (c.during) c.during(*backend_);
  std::vector<SettingsStore::Notice> told;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    // A new value in each frame keeps something waiting to be saved for the full 20 seconds, so a
    // failing disk has many chances to raise the same notice again. Taking the notices in every
    // frame keeps them in the order they were raised.
    store_->SetInt("best1", frame);
    store_->CommitFrame(frame * kFrame);
    while (const auto notice = store_->TakeNotice()) told.push_back(*notice);
  }
  EXPECT_EQ(told, c.told);
}

using N = SettingsStore::Notice;
// DamagedFile expects only the reset, since saving works again afterwards, while
// DamagedAndUnwritable expects both notices with the reset first. DiskFillsInPlay breaks the disk
// after opening, so the trouble can only come to light through a commit.
INSTANTIATE_TEST_SUITE_P(
    Troubles, NoticeTest,
    testing::Values(NoticeCase{"AllWell", {}, {}, {}},
                    NoticeCase{"DamagedFile", [](auto& b) { b.Damage(); }, {}, {N::ProgressReset}},
                    NoticeCase{"Unreachable", [](auto& b) { b.SetAvailable(false); }, {}, {N::CannotSave}},
                    NoticeCase{"ReadOnly", [](auto& b) { b.SetReadOnly(true); }, {}, {N::CannotSave}},
                    NoticeCase{"DiskFillsInPlay", {}, [](auto& b) { b.SetReadOnly(true); }, {N::CannotSave}},
                    NoticeCase{"DamagedAndUnwritable",
                               [](auto& b) {
                                 b.Damage();
                                 b.SetReadOnly(true);
                               },
                               {},
                               {N::ProgressReset, N::CannotSave}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each episode lasts 20 seconds, ten failing and ten healthy: the first fails from 0 to 10, the
// second from 20 to 30. The clock runs on across episodes and does not start again at zero.
TEST_F(SettingsStoreTest, AFailureAfterARecoveryIsToldAgain) {
  SettingsStore& store = Open();
  int told = 0;
  for (int episode = 0; episode < 2; ++episode) {
    backend_->SetAvailable(false);
    for (double now = episode * 20; now < episode * 20 + 10; now += kFrame) {
      store.SetInt("money", static_cast<int>(now * 60));
      store.CommitFrame(now);
    }
    backend_->SetAvailable(true);
    // Nothing new is set here, so it is the change left over from the failure that gets saved.
    // That success must arm the notice again, or the second episode would go untold and the count
    // would be 1.
    for (double now = episode * 20 + 10; now < episode * 20 + 20; now += kFrame) store.CommitFrame(now);
    while (store.TakeNotice()) ++told;
  }
  EXPECT_EQ(told, 2);
}

// A disk that can be read but not written at opening is taken as settled: its values are used,
// changes live in memory only, and neither 30 seconds of frames nor a Flush makes an attempt to
// write.
TEST_F(SettingsStoreTest, ReadOnlyStoragePlaysWithItsProgressAndNeverWrites) {
  SettingsStore& store = OpenWith({{"money", SettingValue::Int(777)}, {"car2", SettingValue::Int(1)}},
                                  [](MemorySettingsBackend& disk) { disk.SetReadOnly(true); });
  EXPECT_EQ(store.GetInt("money", 0), 777);
  EXPECT_EQ(store.GetInt("car2", 0), 1);
  store.SetInt("money", 700);
  for (double now = 0; now < 30; now += kFrame) store.CommitFrame(now);
  store.Flush();
  EXPECT_EQ(store.GetInt("money", 0), 700) << "changes stay in memory";
  EXPECT_EQ(backend_->failedAttempts(), 0) << "nothing is tried against a disk known to refuse";
  EXPECT_EQ(backend_->stored().at("money"), SettingValue::Int(777));
  ASSERT_EQ(CountLines(LogLevel::Error), 1);
  EXPECT_NE(Log::Captured()[0].text.find("can be read but not written"), std::string::npos);
}

// The counterpart of the case above: here the disk holds no progress, so the store does not give
// up on it. Once the disk is writable, the value set earlier must arrive within ten seconds
// without being set again.
TEST_F(SettingsStoreTest, ReadOnlyStorageWithNothingInItIsRetriedAndSavesOnceWritable) {
  SettingsStore& store = OpenWith({}, [](MemorySettingsBackend& disk) { disk.SetReadOnly(true); });
  store.SetInt("money", 40);
  store.CommitFrame(0);
  backend_->SetReadOnly(false);
  for (double now = 0; now < 10; now += kFrame) store.CommitFrame(now);
  EXPECT_EQ(backend_->stored().at("money"), SettingValue::Int(40));
}

TEST_F(SettingsStoreTest, FailingStorageKeepsValuesLogsOnceRetriesAndRecovers) {
  SettingsStore& store = Open();
  backend_->SetAvailable(false);
  int frames = 0;
  // `frames` ends as the number of passes, so the last value written is frames - 1.
  for (double now = 0; now < 12; now += kFrame, ++frames) {
    store.SetInt("money", frames);
    store.CommitFrame(now);
  }
  EXPECT_EQ(store.GetInt("money", -1), frames - 1);
  EXPECT_EQ(CountLines(LogLevel::Error), 1);
  // Twelve seconds are about 720 frames, each with a change to save. Between two and four attempts
  // fits a retry every few seconds and rules out both giving up and trying in every frame.
  EXPECT_GE(backend_->failedAttempts(), 2) << "it retries";
  EXPECT_LE(backend_->failedAttempts(), 4) << "it retries every few seconds, not every frame";

  backend_->SetAvailable(true);
  // The clock goes on from where it stopped, and no new value is set: the retry itself has to
  // bring the newest value to the disk.
  for (double now = 12; now < 20; now += kFrame) store.CommitFrame(now);
  EXPECT_EQ(backend_->stored().at("money"), SettingValue::Int(frames - 1));
  EXPECT_EQ(CountLines(LogLevel::Error), 1);
  EXPECT_EQ(CountLines(LogLevel::Info), 1) << "the recovery is reported";
}

// The store opened blind and started from defaults. Saving its 50 once the disk appears would
// overwrite 5000 that the session never saw, so the store has to keep its changes in memory for
// good.
TEST_F(SettingsStoreTest, StorageThatOpensLateWithUnreadProgressIsLeftUntouched) {
  SettingsStore& store = Open({{"money", SettingValue::Int(5000)}}, /*available=*/false);
  EXPECT_EQ(store.GetInt("money", 0), 0);
  store.SetInt("money", 50);  // earned in a session that started from defaults
  store.CommitFrame(0);
  backend_->SetAvailable(true);
  for (double now = 0; now < 20; now += kFrame) store.CommitFrame(now);
  store.Flush();

  EXPECT_EQ(store.GetInt("money", 0), 50);
  EXPECT_TRUE(commits().empty());
  EXPECT_EQ(backend_->stored().at("money"), SettingValue::Int(5000));
  EXPECT_EQ(CountLines(LogLevel::Error), 2) << "the failed open, then why the file is left alone";
}

// With no rows on the late disk there is nothing to overwrite, so the session is saved after all.
// Both keys, the coalesced one included, go into a single commit.
TEST_F(SettingsStoreTest, EmptyStorageThatOpensLateSavesTheSession) {
  SettingsStore& store = Open({}, /*available=*/false);
  store.SetInt("money", 50);
  store.SetFloat("volume", 0.5f);
  store.CommitFrame(0);
  backend_->SetAvailable(true);
  for (double now = 0; now < 20; now += kFrame) store.CommitFrame(now);

  ASSERT_EQ(commits().size(), 1u);
  EXPECT_EQ(KeysOf(commits()[0]), (std::vector<std::string>{"money", "volume"}));
  EXPECT_EQ(CountLines(LogLevel::Info), 1);
}

// The SQLite store on a real folder.
class SqliteSettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    Log::ClearCaptured();
    // mkdtemp writes the final name over the X characters, so the string must be modifiable and
    // holds the real path afterwards.
    std::string pattern = testing::TempDir() + "settings_store_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // Not created here: opening a store creates the folder, and tests that need it earlier make it
    // themselves.
    folder_ = root_ / "data";
  }
  void TearDown() override {
    std::error_code ignored;
    // One of the cases leaves a folder without write permission, and its entries could not be
    // removed until the owner's rights are back.
    for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
      if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all, ignored);
    }
    fs::remove_all(root_, ignored);
  }

  fs::path db() const { return folder_ / "settings.db"; }

  // A database our store wrote, holding progress, closed again.
  void SaveProgress() {
    // The store is destroyed when this function returns. With the last connection closed, SQLite
    // folds its write-ahead log into settings.db, so tests can then read or damage that one file.
    auto store = SettingsStore::OpenDirectory(folder_);
    store->SetInt("money", 1234);
    store->SetFloat("engine0", 5);
    store->Flush();
  }

  // Binary mode keeps each byte as it is. A path that cannot be opened gives an empty string.
  static std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void WriteBytes(const fs::path& path, std::string_view bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next step opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
  }

  // Directory order is unspecified, and callers rely on positions after the sort: "settings.db"
  // comes first because it is a prefix of the names given to files moved aside.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
  fs::path folder_;
};

TEST_F(SqliteSettingsStoreTest, AReopenedDatabaseHoldsWhatWasCommitted) {
  // Both ends of the int and float ranges, the smallest subnormal, and a whole float that must
  // come back as a Float and not an Int. "Level" and "level" must stay two rows, and the key with
  // quotes would break any statement that pasted keys into its SQL text.
  const std::vector<std::pair<std::string, SettingValue>> values = {
      {"money", SettingValue::Int(std::numeric_limits<int>::max())},
      {"rate", SettingValue::Int(std::numeric_limits<int>::min())},
      {"engine1", SettingValue::Float(4.5f)},
      {"tenth", SettingValue::Float(0.1f)},
      {"negativeZero", SettingValue::Float(-0.0f)},
      {"whole", SettingValue::Float(8.0f)},
      {"tiny", SettingValue::Float(std::numeric_limits<float>::denorm_min())},
      {"largest", SettingValue::Float(std::numeric_limits<float>::max())},
      {"lowest", SettingValue::Float(std::numeric_limits<float>::lowest())},
      {"Level", SettingValue::Int(3)},
      {"level", SettingValue::Int(-3)},
      {"key with 'quotes'; DROP TABLE settings; --", SettingValue::Int(1)},
  };
  {
    // The block ends this store before the folder is opened again, so the values checked below
    // come from the disk and not from memory.
    auto store = SettingsStore::OpenDirectory(folder_);
    store->SetCoalescedKeys(kCoalesced);
    // Committed as a Float first, so the later Int has to change the type of a row already in the
    // database.
    store->SetFloat("retyped", 2);
    store->CommitFrame(0);
    store->SetInt("retyped", 9);
    for (const auto& [key, value] : values) {
      if (value.type == SettingType::Int) store->SetInt(key, value.AsInt());
      if (value.type == SettingType::Float) store->SetFloat(key, value.AsFloat());
    }
    store->CommitFrame(1);
    // Checked while the store is open, since SQLite removes this file when the last connection
    // closes.
    EXPECT_TRUE(fs::exists(folder_ / "settings.db-wal")) << "the database runs in WAL mode";
    store->SetFloat("volume", 0.75f);
    store->CommitFrame(1.1);
    store->SetFloat("volume", 0.5f);  // still waiting for its coalesced commit when the store closes
  }
  auto store = SettingsStore::OpenDirectory(folder_);
  for (const auto& [key, value] : values) EXPECT_EQ(store->Find(key), value) << key;
  EXPECT_EQ(store->Find("retyped"), SettingValue::Int(9));
  EXPECT_EQ(store->GetFloat("volume", 1), 0.5f);
  EXPECT_TRUE(Log::Captured().empty());
}

// A commit that fails part of the way through leaves nothing of itself behind: the next commit goes
// through and the file holds what the store holds.
TEST_F(SqliteSettingsStoreTest, ACommitThatFailsPartWayIsUndoneAndTheNextGoesThrough) {
  SaveProgress();
  // Opens a second connection to the database the store is using, runs one statement and closes
  // again. Its result code therefore also tells whether the store still holds a lock.
  const auto sql = [this](const char* statement) {
    sqlite3* raw = nullptr;
    EXPECT_EQ(sqlite3_open(db().c_str(), &raw), SQLITE_OK);
    const int code = sqlite3_exec(raw, statement, nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    return code;
  };
  auto store = SettingsStore::OpenDirectory(folder_);
  // The trigger refuses only the row "poison". Rows go out sorted by key, so "money" has already
  // been written when the refusal comes. ABORT undoes just the failing statement and leaves the
  // transaction open, so ending it is up to the store.
  ASSERT_EQ(sql("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'poison' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
            SQLITE_OK);
  store->SetInt("money", 1);
  store->SetInt("poison", 1);
  store->Flush();
  EXPECT_FALSE(Log::Captured().empty()) << "the failed commit is told";
  ASSERT_EQ(sql("DROP TRIGGER refuse"), SQLITE_OK) << "the failed commit let go of the database";
  // Only "rate" is new. The flush must also carry "money" and "poison", which have to be still
  // pending after the failed commit.
  store->SetInt("rate", 7);
  store->Flush();
  store.reset();
  const auto reopened = SettingsStore::OpenDirectory(folder_);
  EXPECT_EQ(reopened->GetInt("money", 0), 1);
  EXPECT_EQ(reopened->GetInt("poison", 0), 1);
  EXPECT_EQ(reopened->GetInt("rate", 0), 7);
}

// SQLite accepts an empty file as a new database, so this must not be handled as damage: nothing
// is moved aside and nothing is logged.
TEST_F(SqliteSettingsStoreTest, AZeroLengthFileOpensAsAnEmptyDatabase) {
  fs::create_directories(folder_);
  WriteBytes(db(), "");
  {
    auto store = SettingsStore::OpenDirectory(folder_);
    EXPECT_FALSE(store->HasKey("money"));
    // There is no CommitFrame or Flush after this write, so closing the store is what saves it.
    store->SetInt("money", 10);
  }
  EXPECT_EQ(SettingsStore::OpenDirectory(folder_)->GetInt("money", 0), 10);
  EXPECT_TRUE(Log::Captured().empty());
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"settings.db"}));
}

TEST_F(SqliteSettingsStoreTest, RowsOurWriterCannotMakeReadAsAbsentWithOneLineEach) {
  using testing_support::RawSettingsRow;
  using S = RawSettingsRow::Storage;
  // The second field is the type the key claims, 1 for Float and 0 for Int. Each row contradicts
  // it or falls outside it: 1e300 is a fine double but beyond the largest float, about 3.4e38; 1
  // << 40 does not fit an int; 3.5 is not whole. The blob gives its length because its first byte
  // is a zero, which would otherwise end the string.
  const RawSettingsRow bad[] = {
      {"engine0", 1, S::Real, 0, std::numeric_limits<double>::infinity()},
      {"engine1", 1, S::Real, 0, -std::numeric_limits<double>::infinity()},
      {"engine2", 1, S::Null},  // how SQLite keeps a NaN
      {"engine3", 1, S::Real, 0, 1e300},
      {"engine4", 1, S::Text, 0, 0, "fast"},
      {"manevra0", 1, S::Blob, 0, 0, std::string("\0\x01", 2)},
      {"money", 0, S::Integer, int64_t{1} << 40},
      {"Level", 0, S::Real, 0, 3.5},
  };
  const RawSettingsRow good[] = {
      {"brake0", 1, S::Real, 0, 4},
      {"manevra1", 1, S::Integer, 6},  // a whole float SQLite chose to keep as an integer
      {"best1", 0, S::Integer, 900},
  };
  fs::create_directories(folder_);
  testing_support::WriteRawSettingsRows(folder_, bad);
  testing_support::WriteRawSettingsRows(folder_, good);
  // Leaves out anything logged while the rows were being written, so the counts below belong to
  // the opening alone.
  Log::ClearCaptured();

  auto store = SettingsStore::OpenDirectory(folder_);
  for (const RawSettingsRow& row : bad) {
    EXPECT_FALSE(store->HasKey(row.key)) << row.key;
    const auto& lines = Log::Captured();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const LogLine& line) {
                              // The quotes are part of the search, so a key is not matched inside
                              // a longer one.
                              return line.text.find("\"" + row.key + "\"") != std::string::npos;
                            }),
              1)
        << row.key;
  }
  // Together with one line per key above, this rules out errors about anything else, the good rows
  // included.
  EXPECT_EQ(CountLines(LogLevel::Error), static_cast<int>(std::size(bad)));
  EXPECT_EQ(store->Find("brake0"), SettingValue::Float(4));
  EXPECT_EQ(store->Find("manevra1"), SettingValue::Float(6));
  EXPECT_EQ(store->Find("best1"), SettingValue::Int(900));
  EXPECT_FALSE(store->TakeNotice()) << "a few bad values are no reset";
}

TEST_F(SqliteSettingsStoreTest, AFolderWhereTheFileBelongsIsMovedAsideAndAFreshStoreStarts) {
  // Creates a folder named settings.db, with a file inside so that it is not empty and the move
  // can be seen to keep its contents.
  fs::create_directories(db());
  WriteBytes(db() / "kept.txt", "whatever was in it");
  {
    auto store = SettingsStore::OpenDirectory(folder_);
    EXPECT_EQ(store->TakeNotice(), SettingsStore::Notice::ProgressReset);
    EXPECT_FALSE(store->TakeNotice());
    store->SetInt("money", 5);
  }
  EXPECT_EQ(CountLines(LogLevel::Error), 1);
  const std::vector<std::string> names = FolderNames();
  ASSERT_EQ(names.size(), 2u) << testing::PrintToString(names);
  EXPECT_EQ(names[0], "settings.db");
  // rfind with position 0 can only match at the start, so this is a test for the prefix; the rest
  // of the name is left open.
  EXPECT_EQ(names[1].rfind("settings.db.corrupt-", 0), 0u) << names[1];
  EXPECT_EQ(ReadBytes(folder_ / names[1] / "kept.txt"), "whatever was in it") << "moved, never deleted";
  EXPECT_EQ(SettingsStore::OpenDirectory(folder_)->GetInt("money", 0), 5) << "saving works there again";
}

struct SpoiledFileCase {
  const char* name;
  // Called with the path of a closed, valid database that holds progress.
  std::function<void(const fs::path& db)> spoil;
};
void PrintTo(const SpoiledFileCase& c, std::ostream* os) {
  *os << c.name;
}

class SpoiledFileTest : public SqliteSettingsStoreTest,
                        public testing::WithParamInterface<SpoiledFileCase> {};

TEST_P(SpoiledFileTest, IsMovedAsideWithItsJournalsAndPlayStartsFromDefaults) {
  SaveProgress();
  GetParam().spoil(db());
  // Written after the database was closed and spoiled, since closing removed the real journals.
  // Stale journals left beside a fresh database could be taken for its own, so they have to move
  // with the old file.
  WriteBytes(folder_ / "settings.db-wal", "old wal bytes");
  WriteBytes(folder_ / "settings.db-shm", "old shm bytes");
  // Read after the damage: the file moved aside must match the spoiled bytes exactly, not the
  // healthy database.
  const std::string original = ReadBytes(db());
  Log::ClearCaptured();
  {
    auto store = SettingsStore::OpenDirectory(folder_);
    EXPECT_FALSE(store->HasKey("money"));
    EXPECT_EQ(store->GetInt("money", 0), 0);
    store->SetInt("money", 7);
  }
  ASSERT_EQ(CountLines(LogLevel::Error), 1);
  EXPECT_EQ(Log::Captured().size(), 1u);

  const std::vector<std::string> names = FolderNames();
  ASSERT_EQ(names.size(), 4u) << testing::PrintToString(names);
  // Second in the sorted list, because the name moved aside is a prefix of its own -shm and -wal
  // names.
  const std::string aside = names[1];
  EXPECT_EQ(aside.rfind("settings.db.corrupt-", 0), 0u) << aside;
  EXPECT_EQ(names, (std::vector<std::string>{"settings.db", aside, aside + "-shm", aside + "-wal"}));
  EXPECT_EQ(ReadBytes(folder_ / aside), original);
  EXPECT_EQ(ReadBytes(folder_ / (aside + "-wal")), "old wal bytes");
  EXPECT_TRUE(fs::exists(folder_ / (aside + "-shm"))) << "an index SQLite may rebuild, but it moves too";

  EXPECT_EQ(SettingsStore::OpenDirectory(folder_)->GetInt("money", 0), 7) << "the fresh database works";
  EXPECT_EQ(CountLines(LogLevel::Error), 1);
}

void ReplaceAll(const fs::path& path, std::string_view from, std::string_view to) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  in.close();
  // The search goes on behind the inserted text, so a replacement that contained `from` would not
  // be replaced again and again.
  for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) {
    bytes.replace(at, from.size(), to);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SpoiledFileTest,
    testing::Values(SpoiledFileCase{"Garbage",
                                    [](const fs::path& db) {
                                      std::ofstream(db, std::ios::binary | std::ios::trunc)
                                          << std::string(3000, '\x5a');
                                    }},
                    SpoiledFileCase{"DamagedPages",
                                    [](const fs::path& db) {
                                      // The header survives; the pages behind it do not.
                                      std::fstream file(db, std::ios::binary | std::ios::in | std::ios::out);
                                      // SQLite's header takes the first 100 bytes, so the junk
                                      // starts right behind it. Opening with both in and out
                                      // changes the file in place instead of emptying it.
                                      file.seekp(100);
                                      const std::string junk(8000, '\x7f');
                                      file.write(junk.data(), junk.size());
                                    }},
                    SpoiledFileCase{"NewerSchemaVersion",
                                    [](const fs::path& db) {
                                      // user_version lives at byte 60 of the header, big-endian.
                                      std::fstream file(db, std::ios::binary | std::ios::in | std::ios::out);
                                      file.seekp(60);
                                      // Most significant byte first, these four bytes make version
                                      // 7. The rest of the file stays a healthy database, so only
                                      // the version can be the reason to set it aside.
                                      file.write("\0\0\0\x07", 4);
                                    }},
                    SpoiledFileCase{"ForeignTable",
                                    [](const fs::path& db) { ReplaceAll(db, "settings", "settingz"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Ways a folder can refuse writes. Root ignores permission bits, so the permission case skips there; a
// path through a regular file fails for everyone.
struct UnusableFolderCase {
  const char* name;
  // Spoils the folder that holds saved progress; gives the folder to open, or nothing when this machine
  // cannot play the case.
  std::function<std::optional<fs::path>(const fs::path& folder)> spoil;
};
void PrintTo(const UnusableFolderCase& c, std::ostream* os) {
  *os << c.name;
}

class UnusableFolderTest : public SqliteSettingsStoreTest,
                           public testing::WithParamInterface<UnusableFolderCase> {};

TEST_P(UnusableFolderTest, KeepsValuesInMemoryLogsOnceAndTouchesNothing) {
  SaveProgress();
  const std::string saved = ReadBytes(db());
  // The saved bytes are read before this step and the folder's names after it, because one case
  // adds a file of its own to the folder.
  const std::optional<fs::path> folder = GetParam().spoil(folder_);
  if (!folder) GTEST_SKIP() << "this user can write to a read-only folder (root)";
  const std::vector<std::string> before = FolderNames();
  Log::ClearCaptured();
  {
    // In one case this is a path below the saved progress and not the folder that holds it; either
    // way that progress must stay untouched. The 30 seconds of changes and the closing of the
    // store may log one line between them.
    auto store = SettingsStore::OpenDirectory(*folder);
    int frames = 0;
    for (double now = 0; now < 30; now += kFrame, ++frames) {
      store->SetInt("money", frames);
      store->SetInt("best1", 12);
      store->CommitFrame(now);
    }
    EXPECT_EQ(store->GetInt("money", -1), frames - 1);
    EXPECT_EQ(store->GetInt("best1", 0), 12);
  }
  EXPECT_EQ(CountLines(LogLevel::Error), 1);
  EXPECT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(FolderNames(), before) << "nothing is moved aside or created";
  EXPECT_EQ(ReadBytes(db()), saved) << "the saved progress is not overwritten";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnusableFolderTest,
    testing::Values(UnusableFolderCase{"ReadOnlyFolder",
                                       [](const fs::path& folder) -> std::optional<fs::path> {
                                         // The folder can still be listed and entered, but nothing
                                         // in it can be created, renamed or removed. TearDown
                                         // gives the rights back.
                                         chmod(folder.c_str(), 0555);
                                         if (access(folder.c_str(), W_OK) == 0) return std::nullopt;
                                         return folder;
                                       }},
                    UnusableFolderCase{"PathThroughAFile",
                                       [](const fs::path& folder) -> std::optional<fs::path> {
                                         std::ofstream(folder / "blocker") << "not a folder";
                                         // A regular file stands where a parent folder is needed,
                                         // so no permission can make this path work.
                                         return folder / "blocker" / "data";
                                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteSettingsStoreTest, SavesOnceTheFolderBecomesUsable) {
  fs::create_directories(root_);
  // The file blocks the folder's name, so the store can neither create the folder nor open a
  // database in it.
  WriteBytes(folder_, "a file where the folder should be");
  auto store = SettingsStore::OpenDirectory(folder_);
  store->SetInt("money", 300);
  store->CommitFrame(0);
  EXPECT_EQ(CountLines(LogLevel::Error), 1);

  fs::remove(folder_);
  // Nothing is set again after the obstacle is gone: a retry within ten seconds has to create the
  // folder and the database and save the 300 set earlier.
  for (double now = 0; now < 10; now += kFrame) store->CommitFrame(now);
  EXPECT_EQ(CountLines(LogLevel::Info), 1);
  // Closes the first store, so the 300 read next comes from the file.
  store.reset();
  EXPECT_EQ(SettingsStore::OpenDirectory(folder_)->GetInt("money", 0), 300);
  EXPECT_EQ(CountLines(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
