// Saved progress on a disk that refuses writes, made real: a small tmpfs mounted in a mount namespace of
// the test's own (so nothing outlives it), then remounted read-only or filled to the last byte. Root
// ignores folder permissions, so this is how a test run as root meets an unwritable disk; where mounting
// is not allowed the test skips.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;

// $1 the mount point, $2 the program, $3 the spoiling: "ro" (remounted read-only), "crashed-ro" (the
// same after a session killed with its progress still in the WAL) or "full"; the answers of each
// session after the first follow a "== session" line.
constexpr const char* kScript = R"(
set -e
mount -t tmpfs -o size=1m tmpfs "$1"
game() { "$2" --headless --automation --scene Game --seed 5 --data-dir "$1/data"; }
session() { echo "== session"; game "$@" 2>/dev/null; }
first='{"cmd":"settings.set","key":"money","int":777}
{"cmd":"settings.set","key":"engine0","float":6}
{"cmd":"step","frames":2}'
if [ "$3" = crashed-ro ]; then
  mkfifo "$1/in"
  "$2" --headless --automation --scene Game --seed 5 --data-dir "$1/data" <"$1/in" >"$1/out" 2>/dev/null &
  pid=$!
  exec 3>"$1/in"
  printf '%s\n' "$first" >&3
  until grep -q '"frame"' "$1/out"; do sleep 0.05; done
  kill -9 "$pid"
  wait "$pid" || true
  exec 3>&-
  rm "$1/in" "$1/out"
  [ -s "$1/data/settings.db-wal" ]
else
  printf '%s\n' "$first" '{"cmd":"quit"}' | game "$@" >/dev/null 2>&1
fi
if [ "$3" = full ]; then dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null || true; else mount -o remount,ro "$1"; fi
printf '%s\n' '{"cmd":"log"}' '{"cmd":"step","frames":2}' '{"cmd":"find","path":"SavedProgressNotice/Panel"}' \
  '{"cmd":"find","path":"SavedProgressNotice/Panel/message"}' '{"cmd":"settings.get","key":"money"}' \
  '{"cmd":"settings.get","key":"engine0"}' '{"cmd":"settings.set","key":"money","int":10}' '{"cmd":"step","frames":600}' \
  '{"cmd":"settings.get","key":"money"}' '{"cmd":"find","path":"SavedProgressNotice/Panel"}' '{"cmd":"log"}' \
  '{"cmd":"quit"}' | session "$@"
if [ "$3" = full ]; then rm "$1/filler"; else mount -o remount,rw "$1"; fi
printf '%s\n' '{"cmd":"log"}' '{"cmd":"settings.get","key":"money"}' '{"cmd":"settings.set","key":"money","int":5}' \
  '{"cmd":"step","frames":2}' '{"cmd":"quit"}' | session "$@"
printf '%s\n' '{"cmd":"settings.get","key":"money"}' '{"cmd":"quit"}' | session "$@"
)";

// The answers of each session, in order.
std::vector<std::vector<json>> Sessions(const std::string& output) {
  std::vector<std::vector<json>> sessions;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line == "== session") sessions.emplace_back();
    if (!sessions.empty() && !line.empty() && line.front() == '{')
      sessions.back().push_back(json::parse(line));
  }
  return sessions;
}

std::vector<std::string> ErrorLines(const json& logAnswer) {
  std::vector<std::string> errors;
  for (const json& line : logAnswer.value("lines", json::array()))
    if (line["level"] == "error") errors.push_back(line["text"]);
  return errors;
}

// A build root (a plain chroot) or a container may refuse a mount namespace or a tmpfs in it, each
// with its own words; a trial mount tells whether the real cases can run here, and why not.
std::optional<std::string> WhyMountingIsRefused(const fs::path& mountPoint) {
  const auto trial =
      testing_support::RunProgram({"/usr/bin/env", "unshare", "--mount", "sh", "-c",
                                   "mount -t tmpfs -o size=1m tmpfs \"$1\"", "sh", mountPoint.string()});
  if (trial.exitCode == 0) return std::nullopt;
  const std::string output = trial.output.substr(0, trial.output.find('\n'));
  return output.empty() ? "exit code " + std::to_string(trial.exitCode) : output;
}

class UnwritableStorageTest : public testing::TestWithParam<const char*> {};

TEST_P(UnwritableStorageTest, PlaysWithTheSavedProgressKeepsChangesInMemoryAndSavesAgainLater) {
  const fs::path mountPoint =
      fs::path(testing::TempDir()) / (std::string("jetlane-unwritable-") + GetParam());
  fs::create_directories(mountPoint);
  if (const std::optional<std::string> refused = WhyMountingIsRefused(mountPoint))
    GTEST_SKIP() << "this machine does not let the test mount a tmpfs: " << *refused;
  const auto run = testing_support::RunProgram({"/usr/bin/env", "unshare", "--mount", "sh", "-c", kScript,
                                                "sh", mountPoint.string(), JETLANE_BINARY, GetParam()});
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  const auto sessions = Sessions(run.output);
  ASSERT_EQ(sessions.size(), 3u) << run.output.substr(0, 4000);

  const std::vector<json>& unwritable = sessions[0];
  ASSERT_EQ(unwritable.size(), 12u) << run.output.substr(0, 4000);
  const std::vector<std::string> opening = ErrorLines(unwritable[0]);
  ASSERT_EQ(opening.size(), 1u) << testing::PrintToString(opening);
  EXPECT_THAT(opening[0], HasSubstr("can be read but not written"));
  EXPECT_EQ(unwritable[2].value("active", json()), true) << "the player is told";
  EXPECT_EQ(unwritable[3].value("text", json()), "Progress cannot be saved on this device right now");
  EXPECT_EQ(unwritable[4].value("int", json()), 777) << "the saved money is there to spend";
  EXPECT_EQ(unwritable[5].value("float", json()), 6);
  EXPECT_EQ(unwritable[8].value("int", json()), 10) << "changes are kept in memory";
  EXPECT_EQ(unwritable[9].value("active", json()), false) << "the notice goes by itself";
  EXPECT_TRUE(ErrorLines(unwritable[10]).empty()) << "one line is enough";

  const std::vector<json>& healed = sessions[1];
  ASSERT_EQ(healed.size(), 5u);
  EXPECT_TRUE(ErrorLines(healed[0]).empty()) << testing::PrintToString(ErrorLines(healed[0]));
  EXPECT_EQ(healed[1].value("int", json()), 777) << "the file was left as it was";
  ASSERT_EQ(sessions[2].size(), 2u);
  EXPECT_EQ(sessions[2][0].value("int", json()), 5) << "with room or rights again, saving works as usual";
}

INSTANTIATE_TEST_SUITE_P(Disks, UnwritableStorageTest, testing::Values("ro", "crashed-ro", "full"),
                         [](const auto& info) {
                           const std::string disk = info.param;
                           return disk == "ro" ? "ReadOnly" : disk == "full" ? "Full" : "ReadOnlyAfterACrash";
                         });

}  // namespace
