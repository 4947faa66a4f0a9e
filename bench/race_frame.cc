// One headless race frame at the top difficulty step with two-way traffic and a full road: the
// craft at full throttle at a safe height, so nothing ends the run while it is measured. Reports the
// time per frame and the heap allocations per frame, which a steady-state frame should not make.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "assets/application_state.h"
#include "assets/scenes.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/runtime/runtime.h"
#include "platform/system/recording_url_opener.h"
#include "platform/ui/slider.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/tile_manager.h"
#include "services/settings_keys.h"

namespace {

// Every allocation of the program counts, the engine's and the standard library's alike. The
// benchmark runs on one thread.
uint64_t allocations = 0;

void* Allocate(std::size_t size) {
  ++allocations;
  void* block = std::malloc(size ? size : 1);
  if (!block) std::abort();  // out of memory in a benchmark: nothing sensible to go on with
  return block;
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}

namespace {

constexpr float kFrameTime = 1.0f / 60;
// Long enough for the traffic to fill up to its limit and every pool to reach its working size.
constexpr int kWarmUpFrames = 60 * 60;

class Race {
 public:
  Race() {
    game::ResetApplicationState();
    engine::Random::Seed(1);
    // The traffic's diagnostic lines would flood the terminal; they are still captured.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeDevices{
        engine::SettingsStore::InMemory(), std::make_unique<engine::RecordingAudioBackend>(),
        std::make_unique<engine::RecordingUrlOpener>()});
    runtime_->language().Override("en");
    runtime_->settings().SetCoalescedKeys(game::kCoalescedSettingKeys);
    game::RegisterScenes(runtime_->scene());
    game::Write(game::kMod.key, 2);
    runtime_->scene().LoadNow("Game");
    runtime_->Frame(kFrameTime);
    // Above the road blocks and below the gantry beams.
    game::PlaneController::Instance->transform().SetPosition({0, 0, 0});
    game::GameCanvas::Instance->zorluk = 6;  // the top step: the most traffic
    runtime_->scene()
        .FindPath("controlCanvas/throttleSlider")
        ->GetComponent<engine::Slider>()
        ->SetValueAsDrag(1);
    for (int i = 0; i < kWarmUpFrames; ++i) runtime_->Frame(kFrameTime);
  }

  // Kept out of line so a profiler can collect the measured frames alone (callgrind's
  // --toggle-collect names it).
  [[gnu::noinline]] void Frame() { runtime_->Frame(kFrameTime); }

  bool flying() const { return !game::PlaneController::Instance->isFinal; }
  int vehicles() const { return game::TileManager::Instance->enemyCount; }

 private:
  std::unique_ptr<engine::Runtime> runtime_;
};

void BM_RaceFrame(benchmark::State& state) {
  Race race;
  if (!race.flying()) {
    state.SkipWithError("the craft crashed while warming up");
    return;
  }
  const uint64_t before = allocations;
  const auto start = std::chrono::steady_clock::now();
  int64_t vehiclesSeen = 0;
  for (auto _ : state) {
    race.Frame();
    vehiclesSeen += race.vehicles();
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  const uint64_t made = allocations - before;
  if (!race.flying()) state.SkipWithError("the craft crashed while measured");
  const auto frames = static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = spent.count() / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(made) / frames;
  state.counters["vehicles_avg"] = static_cast<double>(vehiclesSeen) / frames;
}
// Five minutes of play after the minute of warm-up, a few times over from a fresh scene: a run
// lasts minutes, not the hours a time-based iteration count would fly.
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond)->Iterations(5 * 60 * 60)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
