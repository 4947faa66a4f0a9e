/*
 * Runs the game at a fixed frame time with no window, in one of three ways: playing back a replay,
 * answering automation requests from standard input, or stepping a set number of frames. The last
 * two share one runtime, recorder and ghost, and an end signal stops all three between steps.
 */
#include "app/headless/headless_loop.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app/automation/automation_driver.h"
#include "app/automation/autopilot.h"
#include "app/replay/ghost.h"
#include "app/replay/replay_player.h"
#include "app/replay/replay_recorder.h"
#include "app/session/frame_driver.h"
#include "app/session/startup.h"
#include "platform/system/end_request.h"

namespace app {

namespace {

int ServeAutomation(engine::Runtime& runtime, float frameTime, ReplayRecorder& recorder, const Ghost& ghost,
                    const std::function<void()>& runFrame) {
  AutomationDriver driver(runtime, frameTime);
  driver.SetFrameRunner(runFrame);
  ghost.ShowInState(driver);
  std::string line;
  while (!driver.quitRequested() && !engine::EndRequest::Signal() && std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Noted before the driver handles it, so the recorder knows the request ahead of any frames it
    // runs.
    recorder.NoteRequest(line);
    // Flushed per answer, since a program reading through a pipe would otherwise wait on a full
    // buffer.
    std::cout << driver.Handle(line) << '\n' << std::flush;
  }
  return 0;
}

int PlayBack(const AppOptions& options) {
  const std::optional<Replay> replay = ReplayPlayer::Read(options);
  if (!replay) return 1;
  const std::unique_ptr<engine::Runtime> runtime =
      ReplayPlayer::StartRuntime(*replay, options, Face::Headless);
  if (!runtime) return 1;
  ReplayPlayer player(*replay, *runtime, Face::Headless);
  FrameDriver frames(*runtime);
  while (!player.done() && !engine::EndRequest::Signal()) frames.Step(player);
  // A signal's exit code takes the place of the playback report, as the replay may not have
  // finished.
  if (const std::optional<int> signal = engine::EndRequest::Signal())
    return engine::EndRequest::ExitCode(*signal);
  return player.Report();
}

}  // namespace

int RunHeadless(const AppOptions& options) {
  if (!options.replay.empty()) return PlayBack(options);
  std::unique_ptr<engine::Runtime> runtime = CreateRuntime(options, Face::Headless);
  ReplayRecorder recorder(*runtime, options, options.autopilot, ReplayLibrary(DataFolder(options)));
  // Made before the first scene loads, because its constructor adds the hook that notices a race
  // being built.
  Ghost ghost(*runtime, ReplayLibrary(DataFolder(options)));
  if (!LoadFirstScene(*runtime, options)) return 2;
  FrameDriver frames(*runtime, &recorder, &ghost);
  Autopilot autopilot;
  ControlSource* controls = options.autopilot ? &autopilot : nullptr;
  const auto runFrame = [&] { frames.Step(options.dt, controls); };
  int code = 0;
  if (options.automation) {
    code = ServeAutomation(*runtime, options.dt, recorder, ghost, runFrame);
  } else {
    // This count hides the FrameDriver of the same name; runFrame still steps the driver, which it
    // captured above.
    const int64_t frames = options.frames.value_or(0);
    for (int64_t i = 0;
         i < frames && !runtime->application().quitRequested() && !engine::EndRequest::Signal(); ++i)
      runFrame();
  }
  // Comes before the signal check, so an interrupted session is ended too; a failure here wins
  // over the signal's code.
  if (!recorder.EndSession()) return 1;
  if (const std::optional<int> signal = engine::EndRequest::Signal())
    return engine::EndRequest::ExitCode(*signal);
  return code;
}

}  // namespace app
