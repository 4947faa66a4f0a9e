// The frame that ends a run, after a short run and after a 30-minute one: the race restarted, so the
// recorder encodes the run that ended once and writes it as the last run and as the best (the best
// score is raised during the run, as a best run raises it). The controls are noted as the autopilot
// moves the stick, ten changes a second, so the replay is as large as a real one of that length. It
// reports the whole frame, the recorder's part of it (the encode and the two writes), and the file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/replay/replay_recorder.h"
#include "platform/core/scene.h"
#include "run/plane_controller.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The stick leaning another way every sixth frame, as the autopilot steers.
app::ControlCommands Steering(int64_t frame) {
  app::ControlCommands commands;
  const float lean = static_cast<float>((frame / 6) % 11 - 5) / 5;
  commands.joystick = glm::vec2(lean, -lean / 2);
  return commands;
}

double Milliseconds(Clock::duration spent) {
  return std::chrono::duration<double, std::milli>(spent).count();
}

void BM_RunEnd(benchmark::State& state) {
  const int64_t runFrames = state.range(0) * 60 * 60;
  const fs::path folder = fs::temp_directory_path() / "jetlane-bench-run-end";
  fs::remove_all(folder);
  double frameMs = 0, recorderMs = 0, fileKb = 0;
  for (auto _ : state) {
    bench::HeadlessGame game;
    app::AppOptions options;
    options.headless = true;
    app::ReplayRecorder recorder(game.runtime(), options, false, app::ReplayLibrary(folder));
    game.runtime().scene().LoadNow(game::kRaceScene);
    // Above the road blocks and below the gantry beams, so nothing ends the run.
    game::PlaneController::Instance->transform().SetPosition({0, 0, 0});
    game.SetThrottle(1);
    const auto frame = [&](int64_t n) {
      recorder.NoteControls(Steering(n));
      recorder.BeforeFrame(bench::HeadlessGame::kFrameTime);
      game.runtime().Frame(bench::HeadlessGame::kFrameTime);
    };
    for (int64_t n = 0; n < runFrames; ++n) {
      frame(n);
      recorder.AfterFrame();
    }
    game::Write(game::kBest2.key, 1 + game::Read(game::kBest2));
    game.runtime().scene().RequestLoad(game::kRaceScene);
    const auto start = Clock::now();
    frame(runFrames);
    const auto loaded = Clock::now();
    recorder.AfterFrame();
    const auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    frameMs = Milliseconds(end - start);
    recorderMs = Milliseconds(end - loaded);
    fileKb = static_cast<double>(fs::file_size(folder / "replays" / "best2.jlr")) / 1024;
  }
  state.counters["frame_ms"] = frameMs;
  state.counters["replay_ms"] = recorderMs;
  state.counters["file_kb"] = fileKb;
  fs::remove_all(folder);
}

// The argument is the run's length in minutes.
BENCHMARK(BM_RunEnd)
    ->ArgName("minutes")
    ->Arg(1)
    ->Arg(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
