// One headless race frame at the top difficulty step with two-way traffic and a full road: the
// craft at a safe height, so nothing ends the run while it is measured. Reports the time per frame
// and the heap allocations per frame, which a steady-state frame should not make. At full throttle
// the traffic logs a diagnostic line now and then; idling, the follow camera logs one every frame.
// With a ghost, the best run flies beside it in a second runtime, one of its frames to each of the
// player's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/automation/autopilot.h"
#include "app/replay/ghost.h"
#include "app/replay/replay_recorder.h"
#include "app/session/frame_driver.h"
#include "app/session/startup.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/tile_manager.h"
#include "services/scene_names.h"
#include "support/allocation_counter.h"
#include "support/headless_game.h"

namespace {

// Long enough for the traffic to fill up to its limit and every pool to reach its working size.
constexpr int kWarmUpFrames = 60 * 60;

// The autopilot's two-way run of this seed lasts past the warm-up and the measured frames, so the
// ghost replaying it flies a race all through them.
constexpr uint64_t kGhostSeed = 3;
constexpr int kGhostRunFrames = 150 * 60;

// Flies the autopilot's run and keeps it as the two-way best in a folder of its own.
std::filesystem::path KeepGhostRun() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "jetlane-bench-ghost";
  std::filesystem::remove_all(folder);
  app::AppOptions options;
  options.headless = true;
  options.seed = kGhostSeed;
  options.scene = game::kRaceScene;
  options.autopilot = true;
  auto store = engine::SettingsStore::InMemory();
  store->SetInt(game::kMod.key.name, 2);
  const auto runtime = app::CreateRuntime(options, app::Face::Headless, std::move(store));
  app::ReplayRecorder recorder(*runtime, options, true, app::ReplayLibrary(folder));
  app::LoadFirstScene(*runtime, options);
  app::FrameDriver frames(*runtime, &recorder);
  app::Autopilot pilot;
  for (int frame = 0; frame < kGhostRunFrames; ++frame) frames.Step(bench::HeadlessGame::kFrameTime, &pilot);
  runtime->scene().RequestLoad(game::kRaceScene);  // a restart ends the run, which keeps it
  frames.Step(bench::HeadlessGame::kFrameTime, &pilot);
  std::filesystem::copy_file(folder / "replays" / "last.jlr", folder / "replays" / "best2.jlr");
  return folder;
}

class Race : public bench::HeadlessGame {
 public:
  // With `ghostFrom`, the two-way best kept there flies beside the run.
  explicit Race(float throttle, const std::filesystem::path* ghostFrom = nullptr) {
    if (ghostFrom) {
      game::Write(game::kGhost, 1);
      ghost_.emplace(runtime(), app::ReplayLibrary(*ghostFrom));
      FlyGhost(*ghost_);
    }
    LoadAndRunFirstFrame(game::kRaceScene);
    // Above the road blocks and below the gantry beams.
    game::PlaneController::Instance->transform().SetPosition({0, 0, 0});
    game::GameCanvas::Instance->zorluk = 6;  // the top step: the most traffic
    SetThrottle(throttle);
    Frames(kWarmUpFrames);
  }

  // Kept out of line so a profiler can collect the measured frames alone, without the warm-up
  // (callgrind's --toggle-collect names it).
  [[gnu::noinline]] void MeasuredFrame() { Frame(); }

  bool flying() const { return !game::PlaneController::Instance->isFinal; }
  int vehicles() const { return game::TileManager::Instance->enemyCount; }
  bool ghostFlying() const { return ghost_ && ghost_->running(); }

 private:
  std::optional<app::Ghost> ghost_;
};

void Measure(benchmark::State& state, Race& race) {
  if (!race.flying()) {
    state.SkipWithError("the craft crashed while warming up");
    return;
  }
  const uint64_t before = bench::AllocationCount();
  const auto start = std::chrono::steady_clock::now();
  int64_t vehiclesSeen = 0;
  int64_t ghostFrames = 0;
  for (auto _ : state) {
    race.MeasuredFrame();
    vehiclesSeen += race.vehicles();
    ghostFrames += race.ghostFlying() ? 1 : 0;
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  const uint64_t made = bench::AllocationCount() - before;
  if (!race.flying()) state.SkipWithError("the craft crashed while measured");
  const auto frames = static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = spent.count() / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(made) / frames;
  state.counters["vehicles_avg"] = static_cast<double>(vehiclesSeen) / frames;
  state.counters["ghost_share"] = static_cast<double>(ghostFrames) / frames;
}

// The argument is the throttle in percent.
void BM_RaceFrame(benchmark::State& state) {
  Race race(static_cast<float>(state.range(0)) / 100);
  Measure(state, race);
}

// At full throttle, with the ghost of a run as long as everything measured beside it.
void BM_RaceFrameWithGhost(benchmark::State& state) {
  static const std::filesystem::path ghostFrom = KeepGhostRun();
  Race race(1, &ghostFrom);
  Measure(state, race);
}
// Five minutes of play after the minute of warm-up, a few times over from a fresh scene: a run
// lasts minutes, not the hours a time-based iteration count would fly. Full throttle is the figure;
// idling is there for the camera's line.
BENCHMARK(BM_RaceFrame)
    ->ArgName("throttle")
    ->Arg(100)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(5 * 60 * 60)
    ->Repetitions(5);
// A minute measured after the minute of warm-up, so the ghost's run outlasts it.
BENCHMARK(BM_RaceFrameWithGhost)->Unit(benchmark::kMicrosecond)->Iterations(60 * 60)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
