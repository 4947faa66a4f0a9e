// One headless race frame at the top difficulty step with two-way traffic and a full road: the
// craft at a safe height, so nothing ends the run while it is measured. Reports the time per frame
// and the heap allocations per frame, which a steady-state frame should not make. At full throttle
// the traffic logs a diagnostic line now and then; idling, the follow camera logs one every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/tile_manager.h"
#include "services/scene_names.h"
#include "support/allocation_counter.h"
#include "support/headless_game.h"

namespace {

// Long enough for the traffic to fill up to its limit and every pool to reach its working size.
constexpr int kWarmUpFrames = 60 * 60;

class Race : public bench::HeadlessGame {
 public:
  explicit Race(float throttle) {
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
};

// The argument is the throttle in percent.
void BM_RaceFrame(benchmark::State& state) {
  Race race(static_cast<float>(state.range(0)) / 100);
  if (!race.flying()) {
    state.SkipWithError("the craft crashed while warming up");
    return;
  }
  const uint64_t before = bench::AllocationCount();
  const auto start = std::chrono::steady_clock::now();
  int64_t vehiclesSeen = 0;
  for (auto _ : state) {
    race.MeasuredFrame();
    vehiclesSeen += race.vehicles();
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  const uint64_t made = bench::AllocationCount() - before;
  if (!race.flying()) state.SkipWithError("the craft crashed while measured");
  const auto frames = static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = spent.count() / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(made) / frames;
  state.counters["vehicles_avg"] = static_cast<double>(vehiclesSeen) / frames;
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

}  // namespace

BENCHMARK_MAIN();
