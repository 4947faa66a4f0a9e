/*
 * Flies scripted sessions in the real game program with recording on, then starts the program
 * again with --replay and judges it by its exit code and the verdict it prints. The fixture's
 * tests share one script, flown anew for each of them, and compare against its answers and the
 * files it left behind. The other tests drive sessions of their own, one holding several runs and
 * one killed midway. The codec is called directly where a test must look inside a recording or
 * alter it and write it back in good form.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/replay/replay_codec.h"
#include "e2e/automation_session.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Two-way traffic: a lean, the nitro, a pause, then low over the road into the traffic until the
// craft is wrecked; on the results screen the advert for the double reward is watched to its end,
// then the garage. Kept by the game as the last run and, as the mode's first score, its best.
const std::vector<json> kScriptedRun = testing_support::Then(
    testing_support::TwoWayRunUnderWay(), {
                                              {{"cmd", "step"}, {"frames", 30}},
                                              {{"cmd", "tap"}, {"name", "NosDown"}, {"phase", "down"}},
                                              {{"cmd", "step"}, {"frames", 30}},
                                              {{"cmd", "tap"}, {"name", "NosDown"}, {"phase", "up"}},
                                              {{"cmd", "key"}, {"key", "p"}, {"down", true}},
                                              {{"cmd", "tap"}, {"name", "PauseMenu"}},
                                              {{"cmd", "step"}, {"frames", 30}},
                                              {{"cmd", "key"}, {"key", "p"}, {"down", false}},
                                              {{"cmd", "tap"}, {"path", "pauseMenu/Resume"}},
                                              {{"cmd", "step"}, {"frames", 1200}},
                                              {{"cmd", "state"}},
                                              {{"cmd", "settings.get"}, {"key", "money"}},
                                              {{"cmd", "tap"}, {"path", "FinishCanvas/ReklamIzleBtn"}},
                                              {{"cmd", "step"}, {"frames", 60}},
                                              {{"cmd", "ads"}, {"finish", true}},
                                              {{"cmd", "step"}, {"frames", 120}},
                                              {{"cmd", "settings.get"}, {"key", "money"}},
                                              {{"cmd", "tap"}, {"path", "FinishCanvas/Forward"}},
                                              {{"cmd", "step"}, {"frames", 200}},
                                              {{"cmd", "scene"}},
                                              {{"cmd", "quit"}},
                                          });

// A file that cannot be opened reads as an empty string; nothing is reported from here.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are out before a
// replay of the file is started. An existing file is replaced.
void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The first argument directly follows --replay, so it has to be what to play: a file's path, or
// the name of a kept run such as "last". Options come after it.
testing_support::ProgramRun Replay(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {JETLANE_BINARY, "--headless", "--replay"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return testing_support::RunProgram(command);
}

class ReplayTest : public ::testing::Test {
 protected:
  // A failed assertion in here makes GoogleTest skip the test's body, so the tests can index
  // answers_ without checking its size again.
  void SetUp() override {
    // CTest runs this fixture's tests at once: each records into a folder of its own.
    const std::string name =
        std::string("replay-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The same name goes to RunAutomation below, so folder_ is also the session's data folder,
    // where the kept runs are looked for later.
    folder_ = testing_support::SessionFolder(name);
    recorded_ = (folder_ / "session.jlr").string();
    const auto run =
        testing_support::RunAutomation(name, kScriptedRun, {"--seed", "5", "--record", recorded_});
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
    // One answer for each request is what makes the fixed indexes in the tests valid: answer i
    // belongs to request i.
    ASSERT_EQ(run.answers.size(), kScriptedRun.size()) << run.output.substr(0, 4000);
    answers_ = run.answers;
  }

  fs::path folder_;
  std::string recorded_;
  std::vector<json> answers_;
};

TEST_F(ReplayTest, AScriptedRunPlaysBackToTheSameEnd) {
  for (const json& answer : answers_) ASSERT_EQ(answer["ok"], true) << answer.dump();
  // Six requests from TwoWayRunUnderWay come before the script's own. The state request is at
  // index 10 of that list, so its answer is 16; the two money requests, at 11 and 16, are answered
  // at 17 and 22. A request added earlier in the script shifts all of these.
  EXPECT_EQ(answers_[16]["craft"]["isCrash"], true) << "the run ends in a crash";
  // Doubling the reward doubles the whole balance because the store began with no money. Starting
  // from 100 with a reward of 40, the balance would go from 140 to 180, not to 280.
  EXPECT_EQ(answers_[22]["int"].get<int>(), 2 * answers_[17]["int"].get<int>())
      << "the double reward is paid";
  EXPECT_EQ(answers_[25]["name"], "MainMenu");

  const auto played = Replay({recorded_});
  EXPECT_EQ(played.exitCode, 0) << played.output;
  EXPECT_NE(played.output.find("The replay ended as recorded"), std::string::npos) << played.output;
  // The script's own steps come to 1,670 frames, so the limit leaves under three bytes a frame.
  EXPECT_LT(fs::file_size(recorded_), 4096u) << "half a minute of play takes a few hundred bytes";
}

// The digit in a best run's name is its mode: this run is two-way traffic, mode 2, so best2 exists
// and best1 does not.
TEST_F(ReplayTest, TheEndedRunIsKeptAsTheLastAndTheBestAndReplaysOnAScratchStore) {
  for (const char* kept : {"last", "best2"}) {
    const auto played = Replay({kept, "--data-dir", folder_.string()});
    EXPECT_EQ(played.exitCode, 0) << kept << ": " << played.output;
    EXPECT_NE(played.output.find("ended as recorded"), std::string::npos) << played.output;
  }
  EXPECT_FALSE(fs::exists(folder_ / "replays" / "best1.jlr")) << "no one-way run was flown";
  const auto missing = Replay({"best1", "--data-dir", folder_.string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.output.find("no such file"), std::string::npos) << missing.output;

  // The replays banked nothing and kept nothing: the next session finds the money of the one run.
  const auto next = testing_support::ContinueAutomation(
      folder_, {{{"cmd", "settings.get"}, {"key", "money"}}, {{"cmd", "quit"}}}, {"--seed", "5"});
  ASSERT_EQ(next.answers.size(), 2u) << next.output;
  // Answer 22 is the balance after the doubled reward. Had either replay paid its reward into this
  // folder, the sum here would be larger.
  EXPECT_EQ(next.answers[0]["int"], answers_[22]["int"]);
}

TEST_F(ReplayTest, AReplayThatDoesNotMatchSaysWhereItStrayed) {
  const std::string bytes = Bytes(recorded_);
  std::string flipped = bytes;
  // One bit in the middle of the file is enough: the replay has to be refused as damaged, with the
  // file named.
  flipped[bytes.size() / 2] ^= 0x01;
  Write(folder_ / "flipped.jlr", flipped);
  const auto damaged = Replay({(folder_ / "flipped.jlr").string()});
  EXPECT_EQ(damaged.exitCode, 1);
  EXPECT_NE(damaged.output.find("flipped.jlr: it is damaged"), std::string::npos) << damaged.output;

  // Another seed, written as the game would write it: the traffic differs, the checks catch it.
  app::ReplayCodec::Decoded decoded = app::ReplayCodec::Decode(bytes);
  ASSERT_TRUE(decoded.replay) << decoded.error;
  // XOR with a nonzero constant is sure to change the state. Encoding the result again gives a
  // well-formed file, so the mismatch has to be found while playing and not while reading.
  decoded.replay->start.randomState ^= 0x9e3779b97f4a7c15ull;
  Write(folder_ / "reseeded.jlr", app::ReplayCodec::Encode(*decoded.replay));
  const auto strayed = Replay({(folder_ / "reseeded.jlr").string()});
  EXPECT_EQ(strayed.exitCode, 1);
  EXPECT_NE(strayed.output.find("The replay went its own way between frames"), std::string::npos)
      << strayed.output;
}

TEST_F(ReplayTest, AReplayLeavesTheDataFolderAsItWas) {
  const fs::path empty = folder_ / "empty";
  fs::create_directories(empty);
  const auto played = Replay({recorded_, "--data-dir", empty.string()});
  EXPECT_EQ(played.exitCode, 0) << played.output;
  EXPECT_TRUE(fs::is_empty(empty));
}

// Three runs one after another from the results screen's restart: the second exit brings the
// interstitial, which is closed. The last run kept is the second, which began in the middle of the
// session with the advertising component counting exits: it plays from its own start.
TEST(ReplayRunTest, ARunAfterOthersReplaysFromItsOwnStartAlone) {
  // One run from full throttle and a dive to the wreck, then the restart. The last 200 frames
  // already belong to the run that follows.
  const std::vector<json> crash = {
      {{"cmd", "slider"}, {"path", "controlCanvas/throttleSlider"}, {"value", 1}},
      {{"cmd", "joystick"}, {"x", 0.3}, {"y", -1}},
      {{"cmd", "step"}, {"frames", 30}},
      {{"cmd", "joystick"}, {"x", 0}, {"y", 0}},
      {{"cmd", "step"}, {"frames", 1200}},
      {{"cmd", "tap"}, {"path", "FinishCanvas/Restart"}},
      {{"cmd", "step"}, {"frames", 200}},
  };
  std::vector<json> session = {{{"cmd", "settings.set"}, {"key", "mod"}, {"int", 2}},
                               {{"cmd", "load"}, {"scene", "Game"}}};
  session.insert(session.end(), crash.begin(), crash.end());
  // The second restart begins a third run that is still going when the session quits, which is why
  // the last run kept is the second.
  session.insert(session.end(), crash.begin(), crash.end());
  session.push_back({{"cmd", "ads"}, {"close", true}});
  session.push_back({{"cmd", "step"}, {"frames", 300}});
  session.push_back({{"cmd", "ads"}});
  session.push_back({{"cmd", "quit"}});
  const fs::path folder = testing_support::SessionFolder("replay-run-after-others");
  const auto run = testing_support::RunAutomation("replay-run-after-others", session, {"--seed", "9"});
  ASSERT_EQ(run.answers.size(), session.size()) << run.output.substr(0, 4000);
  for (const json& answer : run.answers) ASSERT_EQ(answer["ok"], true) << answer.dump();
  // The request before the closing quit is the bare "ads", which reports the counts.
  EXPECT_EQ(run.answers[session.size() - 2]["shown"]["interstitial"], 1) << "the second exit showed one";

  const app::ReplayCodec::Decoded last = app::ReplayCodec::Decode(Bytes(folder / "replays" / "last.jlr"));
  ASSERT_TRUE(last.replay) << last.error;
  EXPECT_EQ(last.replay->start.scene, "Game");
  EXPECT_EQ(last.replay->start.adverts.reklamSirasi, 1) << "one exit counted before the second run";
  // The second run gets at most 200 + 30 + 1200 = 1430 stepped frames. With the first run's 1230
  // before them it would be 2660, well over the limit.
  EXPECT_LT(last.replay->frameCount, 1500) << "the run alone, none of the frames before it";
  const auto played = Replay({"last", "--data-dir", folder.string()});
  EXPECT_EQ(played.exitCode, 0) << played.output;
  EXPECT_NE(played.output.find("ended as recorded"), std::string::npos) << played.output;
}

// A recording killed outright leaves what it flushed: the file plays to its last chunk and says
// where it stops.
TEST(ReplayRunTest, AKilledRecordingPlaysToItsLastChunk) {
  const fs::path folder = testing_support::SessionFolder("replay-killed");
  // Leftovers must go first, since mkfifo fails on a name that exists and the script then gives
  // up.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path recorded = folder / "killed.jlr";
  // The session is killed once it has answered the step, so it dies with those frames run.
  const char* script = R"sh(cd "$2" || exit 1
    mkfifo requests || exit 1
    "$1" --headless --automation --seed 3 --data-dir . --record killed.jlr < requests > answers 2>&1 & game=$!
    exec 3> requests
    echo '{"cmd":"tap","path":"MenuCanvas/anaEkran/Play1"}' >&3
    echo '{"cmd":"step","frames":300}' >&3
    tries=0
    until [ "$(cat answers 2>/dev/null | grep -c '^{')" -ge 2 ] || [ $tries -ge 1200 ]; do
      sleep 0.05; tries=$((tries + 1))
    done
    kill -9 $game; wait $game; echo "exit $?")sh";
  // After -c and the script, "sh" becomes $0, the program $1 and the folder $2. The game starts in
  // the background because opening a FIFO waits for its other end, and descriptor 3 then keeps its
  // input open. The wait for two answers gives up after 1200 sleeps of 0.05 seconds, about a
  // minute.
  const auto killed =
      testing_support::RunProgram({"/bin/sh", "-c", script, "sh", JETLANE_BINARY, folder.string()});
  // 137 is 128 + 9, the shell's code for a process ended by SIGKILL; a game that had quit by
  // itself would give another.
  ASSERT_NE(killed.output.find("exit 137"), std::string::npos) << killed.output;

  const app::ReplayCodec::Decoded decoded = app::ReplayCodec::Decode(Bytes(recorded));
  ASSERT_TRUE(decoded.replay) << decoded.error << "\n" << killed.output;
  EXPECT_FALSE(decoded.replay->complete);
  const int64_t frames = decoded.replay->frameCount;
  EXPECT_GT(frames, 0) << "chunks went out while the session ran";
  // Frames after the last flushed chunk are lost, so fewer than the 300 stepped may remain.
  EXPECT_LE(frames, 300);
  const auto played = Replay({recorded.string()});
  // A recording cut short counts as a failure even though every check up to its end held.
  EXPECT_EQ(played.exitCode, 1) << played.output;
  // The space after the number keeps frame 12 from matching a message about frame 120.
  EXPECT_NE(played.output.find("The replay stops at frame " + std::to_string(frames) + " "),
            std::string::npos)
      << played.output;
  EXPECT_NE(played.output.find("it kept to it until then"), std::string::npos) << played.output;
}

}  // namespace
