/*
 * Flies short headless races with the ghost of a kept best run beside them, and checks that the
 * ghost copies that run without changing the player's. A best run is first recorded in one session
 * and copied to the name the ghost looks for; later sessions on the same folder then load it.
 * Frames asked for by request and frames run directly take the same path through the frame driver,
 * so recorder and ghost see both. The remaining cases cover restart, pause and the situations in
 * which no ghost may fly.
 */
#include "app/replay/ghost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/automation/automation_driver.h"
#include "app/automation/autopilot.h"
#include "app/replay/replay_codec.h"
#include "app/replay/replay_recorder.h"
#include "app/session/frame_driver.h"
#include "app/session/startup.h"
#include "assets/run_digest.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "run/plane_controller.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using game::assets::CraftPose;
using game::assets::GhostCraft;

constexpr float kFrameTime = 1.0f / 60;
// The best run kept for the ghost: a few seconds, so the ghost ends well inside the player's run.
constexpr int kBestRunFrames = 200;
// 290 frames against the ghost's 200, so the last 90, a second and a half, are flown after the
// ghost has ended.
constexpr int kPlayerFrames = kBestRunFrames + 90;

fs::path FolderOf(const std::string& name) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("jetlane-ghost-" + name);
  // Removes what an earlier run of the same test left in the temporary folder, so that no old
  // replay is picked up as the best run.
  fs::remove_all(folder);
  fs::create_directories(folder / "replays");
  return folder;
}

// A race flown by the autopilot on a scratch store, its run recorded when a library is given and
// the best run's ghost beside it when one is.
class Session {
 public:
  struct Setup {
    uint64_t seed = 5;
    int mode = 2;
    int ghost = 1;
    bool autopilot = true;                               // else only the requests asked fly the craft
    std::optional<ReplayLibrary> keptIn = std::nullopt;  // where the recorder keeps the ended run
    std::optional<ReplayLibrary> ghostFrom = std::nullopt;
  };

  // Builds the parts in the order they need each other. The settings are written before the scene
  // loads, and the recorder and the ghost exist by then too. The runtime is the first member, so
  // it is created before the parts that refer to it and destroyed after them.
  explicit Session(Setup setup)
      : runtime_(CreateRuntime(Options(setup), Face::Headless, engine::SettingsStore::InMemory())),
        driver_(*runtime_, kFrameTime),
        autopilot_(setup.autopilot) {
    {
      // The settings go to whichever context is current, so the runtime's own is made current for
      // this block and let go at its end.
      const engine::Context::Scope current(runtime_->context());
      game::Write(game::kMod, setup.mode);
      game::Write(game::kGhost, setup.ghost);
    }
    recorder_.emplace(*runtime_, Options(setup), setup.autopilot, setup.keptIn);
    if (setup.ghostFrom) ghost_.emplace(*runtime_, *setup.ghostFrom);
    // The frame driver keeps pointers to the recorder and the ghost, and the callback below
    // captures this object, so a Session must stay where it was built.
    frames_.emplace(*runtime_, &*recorder_, ghost_ ? &*ghost_ : nullptr);
    // Makes a step request run its frames through Frame, so they are recorded and move the ghost
    // as direct calls do.
    driver_.SetFrameRunner([this] { Frame(); });
    EXPECT_TRUE(LoadFirstScene(*runtime_, Options(setup)));
  }

  void Frame() { frames_->Step(kFrameTime, autopilot_ ? &pilot_ : nullptr); }
  // As the automation driver takes it, and the recorder keeps it.
  void Ask(const std::string& line) {
    // Noted before it is handled, so the recorder has the request ahead of any frames the request
    // itself runs.
    recorder_->NoteRequest(line);
    ASSERT_NE(driver_.Handle(line).find("\"ok\":true"), std::string::npos) << line;
  }
  // The run ends as a restart ends it, which keeps it in the library.
  void Restart() { Ask(R"({"cmd":"load","scene":"Game"})"); }

  engine::Runtime& runtime() { return *runtime_; }
  // May be called just on a session that was given ghostFrom; otherwise the optional is empty.
  const Ghost& ghost() const { return *ghost_; }
  ReplayRecorder& recorder() { return *recorder_; }
  uint64_t Digest() {
    const engine::Context::Scope current(runtime_->context());
    return game::RunDigest();
  }
  // Keeps the log lines that begin with "Ghost", so that what other parts log does not disturb the
  // checks.
  std::vector<std::string> GhostLines() {
    const engine::Context::Scope current(runtime_->context());
    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::Log::Captured())
      if (line.text.starts_with("Ghost")) lines.push_back(line.text);
    return lines;
  }

 private:
  static AppOptions Options(const Setup& setup) {
    AppOptions options;
    options.headless = true;
    options.seed = setup.seed;
    options.scene = game::kRaceScene;
    options.autopilot = setup.autopilot;
    return options;
  }

  std::unique_ptr<engine::Runtime> runtime_;
  AutomationDriver driver_;
  bool autopilot_;
  std::optional<ReplayRecorder> recorder_;
  std::optional<Ghost> ghost_;
  std::optional<FrameDriver> frames_;
  Autopilot pilot_;
};

// A two-way run of another seed, flown to the right and up at full throttle, kept where the ghost
// looks for the mode's best.
void KeepBestRun(const fs::path& folder) {
  // No autopilot and no ghost here: the craft obeys just the requests below. The mode is left at
  // its default of 2, which is the number in the name best2.jlr.
  Session best({.seed = 11, .ghost = 0, .autopilot = false, .keptIn = ReplayLibrary(folder)});
  best.Ask(R"({"cmd":"slider","path":"controlCanvas/throttleSlider","value":1})");
  best.Ask(R"({"cmd":"joystick","x":0.6,"y":0.4})");
  best.Ask(R"({"cmd":"step","frames":)" + std::to_string(kBestRunFrames) + "}");
  // The restart must come before the copy, as ending the run is what writes last.jlr.
  best.Restart();
  fs::copy_file(folder / "replays" / "last.jlr", folder / "replays" / "best2.jlr",
                fs::copy_options::overwrite_existing);
}

// The best run's craft as the replay flies it alone, frame by frame.
std::vector<CraftPose> PosesOfTheBestRun(const fs::path& folder) {
  const std::optional<Replay> replay = ReadReplayFile(folder / "replays" / "best2.jlr");
  EXPECT_TRUE(replay);
  AppOptions options;
  options.headless = true;
  const auto runtime = ReplayPlayer::StartRuntime(*replay, options, Face::Headless);
  ReplayPlayer player(*replay, *runtime, Face::Headless);
  FrameDriver frames(*runtime);
  std::vector<CraftPose> poses;
  while (!player.done()) {
    frames.Step(player);
    // The final frame has no race craft to read, so the list ends one frame before the replay
    // does.
    if (player.done()) break;  // its last frame left the race
    const engine::Context::Scope current(runtime->context());
    if (const std::optional<CraftPose> pose = GhostCraft::Read()) poses.push_back(*pose);
  }
  // Had the replay strayed from its recording, these poses would be no measure for the ghost.
  EXPECT_FALSE(player.strayed()) << player.Verdict();
  return poses;
}

class GhostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder takes the test's name, so that tests do not share replays.
    folder_ = FolderOf(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  ReplayLibrary library() const { return ReplayLibrary(folder_); }

  fs::path folder_;
};

TEST_F(GhostTest, ThePlayersRunIsTheSameToTheBitWithTheGhostBesideIt) {
  KeepBestRun(folder_);
  // Flies the same seed with or without a ghost and returns ten numbers: a digest at every 30th of
  // the 290 frames, nine in all, and a hash of the encoded replay.
  const auto fly = [&](std::optional<ReplayLibrary> ghostFrom) {
    Session session({.ghostFrom = ghostFrom});
    std::vector<uint64_t> digests;
    bool ghostFlew = false;
    for (int frame = 1; frame <= kPlayerFrames; ++frame) {
      session.Frame();
      // Gathered over the whole flight, because the ghost has stopped by the last frame.
      if (ghostFrom) ghostFlew |= session.ghost().running();
      if (frame % 30 == 0) digests.push_back(session.Digest());
    }
    EXPECT_EQ(ghostFlew, ghostFrom.has_value());
    const std::optional<Replay> run = session.recorder().RunSoFar();
    EXPECT_TRUE(run);
    digests.push_back(game::Fnv1a(ReplayCodec::Encode(*run)));
    return digests;
  };
  EXPECT_EQ(fly(library()), fly(std::nullopt)) << "the digests every half second and the run's replay";
}

TEST_F(GhostTest, TheCopyFollowsTheBestRunsCraftThenFadesWhereItEnded) {
  KeepBestRun(folder_);
  const std::vector<CraftPose> best = PosesOfTheBestRun(folder_);
  // Guards against a short list, with which the loop below would prove little.
  ASSERT_GT(best.size(), 100u);
  Session session({.ghostFrom = library()});
  bool apart = false;
  for (size_t frame = 0; frame < best.size(); ++frame) {
    session.Frame();
    const engine::Context::Scope current(session.runtime().context());
    const GhostCraft* copy = session.ghost().craft();
    ASSERT_TRUE(copy) << "frame " << frame;
    const engine::Transform& placed = copy->root().transform();
    const engine::Transform& model = *placed.GetChild(0)->Find("Model");
    // Compared exactly, with no tolerance: the ghost must repeat the same simulation, not come
    // close to it.
    ASSERT_EQ(placed.position(), best[frame].position) << "frame " << frame;
    ASSERT_EQ(placed.rotation(), best[frame].rotation) << "frame " << frame;
    ASSERT_EQ(model.localRotation(), best[frame].model) << "frame " << frame;
    // One differing frame is enough, as the two craft may well be together at the start.
    apart |= placed.position() != game::PlaneController::Instance->transform().position();
  }
  EXPECT_TRUE(apart) << "the ghost flies its own run, not the player's";
  // Makes up for the last replay frame, which PosesOfTheBestRun left out.
  session.Frame();  // the best run's last, which leaves its race
  EXPECT_FALSE(session.ghost().running()) << "its replay has ended";
  const glm::vec3 end = best.back().position;
  // A little over a second, time enough for the copy to fade fully.
  for (int frame = 0; frame < 70; ++frame) session.Frame();
  const nlohmann::json state = session.ghost().Describe();
  EXPECT_EQ(state["shown"], 0.0f) << "faded out: " << state.dump();
  EXPECT_EQ(state["position"], nlohmann::json::array({end.x, end.y, end.z})) << "where it ended";
  // The message is built just when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(session.GhostLines().empty()) << session.GhostLines().front();
}

TEST_F(GhostTest, ARestartStartsTheGhostAgainFromTheBestRunsStart) {
  KeepBestRun(folder_);
  Session session({.ghostFrom = library()});
  for (int frame = 0; frame < 50; ++frame) session.Frame();
  session.Restart();
  session.Frame();
  EXPECT_TRUE(session.ghost().running());
  // Had the ghost kept flying through the restart, the number would be past 50.
  EXPECT_EQ(session.ghost().Describe()["frame"], 1) << "one frame into the restarted run";
}

TEST_F(GhostTest, TheGhostWaitsWhileThePlayersRunIsPaused) {
  KeepBestRun(folder_);
  Session session({.ghostFrom = library()});
  for (int frame = 0; frame < 20; ++frame) session.Frame();
  session.Ask(R"({"cmd":"tap","name":"PauseMenu"})");
  for (int frame = 0; frame < 30; ++frame) session.Frame();
  // Thirty frames pass while paused and the count stays at 20; after the resume, nine more bring
  // it to 29, so neither tap costs or adds a frame.
  EXPECT_EQ(session.ghost().Describe()["frame"], 20) << "not one frame from the press on";
  session.Ask(R"({"cmd":"tap","path":"pauseMenu/Resume"})");
  for (int frame = 0; frame < 9; ++frame) session.Frame();
  EXPECT_EQ(session.ghost().Describe()["frame"], 29) << "on again with the run";
}

// What the ghost makes of the kept best run, and of the setting and mode.
struct NoGhostCase {
  const char* name;
  int mode;
  int ghost;
  // The bytes kept as best2.jlr; none: no file.
  std::optional<std::string> best;
  // The line the player is told, if any.
  const char* line;
};
// GoogleTest finds this by its name and argument type and prints the case's name in place of its
// raw bytes.
void PrintTo(const NoGhostCase& c, std::ostream* os) {
  *os << c.name;
}

// A well-formed replay that starts in the menu instead of the race, so it decodes but does not
// hold a run.
std::string SessionRecording() {
  Replay session;
  session.start.scene = game::kMenuScene;
  return ReplayCodec::Encode(session);
}

std::string Damaged() {
  std::string bytes = SessionRecording();
  // Flips four bits of the middle byte. The length stays the same, so the damage has to be noticed
  // from the content.
  bytes[bytes.size() / 2] ^= 0x5a;
  return bytes;
}

class NoGhostTest : public GhostTest, public ::testing::WithParamInterface<NoGhostCase> {};

TEST_P(NoGhostTest, TheRunGoesOnWithoutOne) {
  const NoGhostCase& c = GetParam();
  // With no bytes given the file is not created, which is the case of no best run yet.
  if (c.best) std::ofstream(folder_ / "replays" / "best2.jlr", std::ios::binary) << *c.best;
  Session session({.mode = c.mode, .ghost = c.ghost, .ghostFrom = library()});
  for (int frame = 0; frame < 120; ++frame) session.Frame();
  EXPECT_FALSE(session.ghost().running());
  EXPECT_EQ(session.ghost().craft(), nullptr);
  const engine::Context::Scope current(session.runtime().context());
  EXPECT_TRUE(game::PlaneController::Instance && !game::PlaneController::Instance->isFinal)
      << "the run goes on";
  const std::vector<std::string> lines = session.GhostLines();
  if (!c.line) {
    EXPECT_TRUE(lines.empty()) << lines.front();
    return;
  }
  // Exactly one line after 120 frames: the player is told once, not every frame.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
}

// The last two rows expect silence. With the setting off, the kept file would earn the "not a
// run's replay" line if it were judged, and mode 0 must not even report that a best run is
// lacking.
INSTANTIATE_TEST_SUITE_P(
    Ghost, NoGhostTest,
    ::testing::Values(NoGhostCase{"NoBestRunYet", 2, 1, std::nullopt, "no best run of this mode yet"},
                      NoGhostCase{"ADamagedFile", 2, 1, Damaged(), "damaged"},
                      NoGhostCase{"NotAReplay", 2, 1, "hello", "not a Jetlane replay"},
                      NoGhostCase{"ASessionRecording", 2, 1, SessionRecording(), "not a run's replay"},
                      NoGhostCase{"TheSettingIsOff", 2, 0, SessionRecording(), nullptr},
                      NoGhostCase{"TheCareerKeepsNoBest", 0, 1, SessionRecording(), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
