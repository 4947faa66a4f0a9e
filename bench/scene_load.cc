// Scene loads as a player meets them, from the end of a frame that asked for one to the end of the
// new scene's first frame: restarting the race from a race under way, and entering the menu from it.
// Reports the milliseconds each load takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>

#include "services/scene_names.h"
#include "support/headless_game.h"

namespace {

// A race a few seconds old, its road full and its pools made.
constexpr int kRaceFrames = 5 * 60;

void MeasureLoads(benchmark::State& state, std::string_view scene) {
  bench::HeadlessGame game;
  for (auto _ : state) {
    game.LoadAndRunFirstFrame(game::kRaceScene);
    game.SetThrottle(1);
    game.Frames(kRaceFrames);
    const auto start = std::chrono::steady_clock::now();
    game.LoadAndRunFirstFrame(scene);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
  }
}

void BM_RestartRace(benchmark::State& state) {
  MeasureLoads(state, game::kRaceScene);
}
void BM_EnterMenu(benchmark::State& state) {
  MeasureLoads(state, game::kMenuScene);
}

BENCHMARK(BM_RestartRace)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5);
BENCHMARK(BM_EnterMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
