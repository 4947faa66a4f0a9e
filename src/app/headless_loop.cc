/*
 * Runs the game at a fixed frame time, either playing a replay back or flying live. A live run
 * steps one shared frame function, for a set number of frames or under requests read from standard
 * input, with a recorder around each frame. The exit code is 2 when the first scene does not load
 * and 1 when a replay cannot start or the recording cannot be written.
 */
#include "app/headless_loop.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app/automation_driver.h"
#include "app/autopilot.h"
#include "app/control_overlay_driver.h"
#include "app/replay_player.h"
#include "app/replay_recorder.h"
#include "app/startup.h"

namespace app {

namespace {

int ServeAutomation(engine::Runtime& runtime, float frameTime, ReplayRecorder& recorder,
                    const std::function<void()>& runFrame) {
  AutomationDriver driver(runtime, frameTime);
  driver.SetFrameRunner(runFrame);
  std::string line;
  // Quit is tested before reading, so a request to quit ends the loop without waiting for another
  // line.
  while (!driver.quitRequested() && std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Noted before it is handled, so it is on record ahead of any frame the handling runs.
    recorder.NoteRequest(line);
    // Flushed each time, since a client on a pipe may wait for this reply before it sends more.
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
  while (!player.done()) {
    runtime->Frame(player.BeforeFrame());
    player.AfterFrame();
  }
  return player.Report();
}

}  // namespace

int RunHeadless(const AppOptions& options) {
  if (!options.replay.empty()) return PlayBack(options);
  std::unique_ptr<engine::Runtime> runtime = CreateRuntime(options, Face::Headless);
  ReplayRecorder recorder(*runtime, options, options.autopilot, ReplayLibrary(DataFolder(options)));
  if (!LoadFirstScene(*runtime, options)) return 2;
  ControlOverlayDriver overlay;
  Autopilot autopilot;
  const auto runFrame = [&] {
    if (options.autopilot) {
      overlay.UpdateMode(*runtime);
      ControlCommands commands;
      autopilot.Fly(*runtime, options.dt, commands);
      // The recorder gets the commands before BeforeFrame, and the overlay applies them before the
      // game steps, so they belong to this frame.
      recorder.NoteControls(commands);
      overlay.Apply(commands, *runtime);
    }
    recorder.BeforeFrame(options.dt);
    runtime->Frame(options.dt);
    recorder.AfterFrame();
  };
  int code = 0;
  if (options.automation) {
    code = ServeAutomation(*runtime, options.dt, recorder, runFrame);
  } else {
    // Without a frame count nothing runs, though a requested recording is still written.
    const int64_t frames = options.frames.value_or(0);
    for (int64_t i = 0; i < frames && !runtime->application().quitRequested(); ++i) runFrame();
  }
  if (!options.record.empty() && !recorder.WriteTo(options.record)) return 1;
  return code;
}

}  // namespace app
