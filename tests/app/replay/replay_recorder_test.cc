#include "app/replay/replay_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/automation/automation_driver.h"
#include "app/replay/replay_codec.h"
#include "app/session/frame_driver.h"
#include "app/session/startup.h"

namespace app {
namespace {

// A headless session as the automation driver serves one, with the recorder listening and no
// library, so nothing is written.
class RecordedSession {
 public:
  explicit RecordedSession(AppOptions options = Headless())
      : runtime_(CreateRuntime(options, Face::Headless, engine::SettingsStore::InMemory())),
        recorder_(*runtime_, options, false, std::nullopt),
        frames_(*runtime_, &recorder_),
        driver_(*runtime_, options.dt) {
    LoadFirstScene(*runtime_, options);
    driver_.SetFrameRunner([this, dt = options.dt] { frames_.Step(dt); });
  }

  static AppOptions Headless() {
    AppOptions options;
    options.headless = true;
    options.seed = 4;
    return options;
  }

  void Ask(const std::string& line) {
    recorder_.NoteRequest(line);
    ASSERT_NE(driver_.Handle(line).find("\"ok\":true"), std::string::npos) << line;
  }
  ReplayRecorder& recorder() { return recorder_; }

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  ReplayRecorder recorder_;
  FrameDriver frames_;
  AutomationDriver driver_;
};

// A short run from the race's start, steered alike every time; the session goes on in it.
void FlyARun(RecordedSession& session) {
  session.Ask(R"({"cmd":"slider","path":"controlCanvas/throttleSlider","value":1})");
  for (double x : {0.4, -0.4, 0.0}) {
    session.Ask(R"({"cmd":"joystick","x":)" + std::to_string(x) + R"(,"y":0.2})");
    session.Ask(R"({"cmd":"step","frames":20})");
  }
}

TEST(ReplayRecorderTest, MemoryHoldsTheRunUnderWayWhateverCameBefore) {
  RecordedSession session;
  session.Ask(R"({"cmd":"step","frames":30})");  // the menu, before any run
  std::vector<size_t> held;
  for (int run = 1; run <= 30; ++run) {
    session.Ask(R"({"cmd":"load","scene":"Game"})");
    FlyARun(session);
    held.push_back(session.recorder().bytesHeld());
  }
  EXPECT_GT(held[0], 0u) << "the run under way is held";
  EXPECT_EQ(held[1], held[29]) << "in the second run and in the thirtieth";
  const std::optional<Replay> run = session.recorder().RunSoFar();
  ASSERT_TRUE(run);
  EXPECT_EQ(run->start.scene, "Game");
  EXPECT_EQ(run->frameCount, 60) << "the run alone, from its race's start";
}

}  // namespace
}  // namespace app
