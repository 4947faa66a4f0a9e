// One headless frame of the menu scene: the backdrop road scrolling, the aircraft on its turntable
// and the main screen. Reports the time per frame and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "services/scene_names.h"
#include "support/allocation_counter.h"
#include "support/headless_game.h"

namespace {

// Long enough for the backdrop road to have recycled its tiles a few times.
constexpr int kWarmUpFrames = 30 * 60;

void BM_MenuFrame(benchmark::State& state) {
  bench::HeadlessGame menu;
  menu.LoadAndRunFirstFrame(game::kMenuScene);
  menu.Frames(kWarmUpFrames);
  const uint64_t before = bench::AllocationCount();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) menu.Frame();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  const uint64_t made = bench::AllocationCount() - before;  // before the counters, which allocate
  const auto frames = static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = spent.count() / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(made) / frames;
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond)->Iterations(5 * 60 * 60)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
