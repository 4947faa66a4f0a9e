#include "app/tools/simulation.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/automation/automation_driver.h"
#include "app/automation/autopilot.h"
#include "app/session/frame_driver.h"
#include "app/session/startup.h"
#include "assets/application_state.h"
#include "platform/core/log.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"

namespace app {
namespace {

// Long enough for the slowest run to reach the results screen after the cap; a run that has not by
// then is reported as it stands.
constexpr float kEndingSeconds = 60;
// From the results screen's button to the advert showing, and from the advert's end to its payout.
constexpr int kAdvertFrames = 60;
constexpr int kPayoutFrames = 120;

// The saved progress a player with this aircraft and these upgrades would have, and nothing else.
std::unique_ptr<engine::SettingsStore> ScratchStore(const SimulatedRun& run) {
  auto store = engine::SettingsStore::InMemory();
  store->SetInt(game::kTekSefer.name, game::kTekSeferDone);
  store->SetInt(game::kMod.key.name, run.mode);
  store->SetInt(game::kLevel.key.name, run.level);
  store->SetInt(game::kOynananLevel.key.name, run.level);
  store->SetInt(game::kMyCar.key.name, run.aircraft);
  store->SetInt(game::kYarisanCar.key.name, run.aircraft);
  store->SetInt(game::kHelpShown.key.name, 1);
  for (int aircraft = 0; aircraft <= run.aircraft; ++aircraft) store->SetInt(game::kCar[aircraft].name, 1);
  store->SetFloat(game::kEngine[run.aircraft].name, run.engine);
  store->SetFloat(game::kBrake[run.aircraft].name, run.brakes);
  store->SetFloat(game::kManevra[run.aircraft].name, run.handling);
  return store;
}

std::string Outcome(const game::RunFigures& figures) {
  if (figures.isCrash) return "crash";
  if (figures.isTimeUp) return "time-up";
  if (figures.isFinish && figures.stars >= figures.starsNeeded) return "finished-stars";
  if (figures.isFinish || figures.isUnFinish) return "finished-no-stars";
  return "unfinished";
}

void Progress(int done, int runs, int capped, int crashed, std::chrono::steady_clock::time_point since) {
  if (!isatty(STDERR_FILENO)) return;
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - since).count();
  std::fprintf(stderr, "\rSimulated %d of %d runs: %d crashed, %d capped; %lld s", done, runs, crashed,
               capped, static_cast<long long>(seconds));
  std::fflush(stderr);
}

// The lines of the runs done so far, handed from the threads that fly them to the one that prints.
class Results {
 public:
  explicit Results(int runs) : lines_(static_cast<size_t>(runs)) {}

  void Add(int index, std::string line) {
    const std::lock_guard lock(guard_);
    ++done_;
    capped_ += line.find(",capped,") != std::string::npos;
    crashed_ += line.find(",crash,") != std::string::npos;
    lines_[static_cast<size_t>(index)] = std::move(line);
    added_.notify_one();
  }

  // Prints, in seed order, the lines that have come in, waiting at most a second for one; false once
  // every line is out.
  bool PrintReady(std::chrono::steady_clock::time_point since) {
    std::unique_lock lock(guard_);
    added_.wait_for(lock, std::chrono::seconds(1), [&] { return Ready(); });
    for (; Ready(); ++printed_) std::printf("%s\n", lines_[static_cast<size_t>(printed_)]->c_str());
    std::fflush(stdout);
    Progress(done_, static_cast<int>(lines_.size()), capped_, crashed_, since);
    return printed_ < static_cast<int>(lines_.size());
  }

  int done() const { return done_; }
  int capped() const { return capped_; }
  int crashed() const { return crashed_; }

 private:
  bool Ready() const {
    return printed_ < static_cast<int>(lines_.size()) && lines_[static_cast<size_t>(printed_)].has_value();
  }

  std::mutex guard_;
  std::condition_variable added_;
  std::vector<std::optional<std::string>> lines_;
  int printed_ = 0, done_ = 0, capped_ = 0, crashed_ = 0;
};

// A thread's share of the runs: every jobs-th seed from its first, each in a runtime of its own.
void FlyShare(const AppOptions& options, int first, int jobs, Results& results) {
  for (int index = first; index < *options.simulate; index += jobs) {
    const uint64_t seed = options.seed.value_or(1) + static_cast<uint64_t>(index);
    // The simulator speaks for itself; of the game's lines only errors are kept, marked with the run.
    // Set before the run's runtime exists, so its context starts with it.
    engine::Log::SetContextSink([seed](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error)
        std::fprintf(stderr, "run %llu: %.*s\n", static_cast<unsigned long long>(seed),
                     static_cast<int>(text.size()), text.data());
    });
    results.Add(index, CsvLine(FlySimulatedRun(options, seed)));
  }
}

}  // namespace

SimulatedRun FlySimulatedRun(const AppOptions& options, uint64_t seed) {
  SimulatedRun run;
  run.seed = seed;
  run.mode = options.simulateMode;
  run.level = options.simulateLevel;
  run.aircraft = options.simulateAircraft;
  const auto levels = [&](const game::PerAircraft<float>& first) {
    return options.simulateTopUpgrades ? 10.0f : first[static_cast<size_t>(run.aircraft)];
  };
  run.engine = levels(game::kEngineFirstStartLevels);
  run.brakes = levels(game::kBrakeFirstStartLevels);
  run.handling = levels(game::kManevraFirstStartLevels);

  AppOptions start = options;
  start.seed = seed;
  start.scene = game::kRaceScene;
  start.autopilot = true;
  const std::unique_ptr<engine::Runtime> runtime = CreateRuntime(start, Face::Headless, ScratchStore(run));
  if (run.mode == 0) game::SetCareerMission(run.level);
  if (!LoadFirstScene(*runtime, start)) return run;

  FrameDriver driver(*runtime);
  Autopilot pilot;
  const float dt = start.dt;
  int64_t frames = 0;
  const auto frame = [&] {
    driver.Step(dt, &pilot);
    ++frames;
  };
  const float cap = options.simulateMaxMinutes * 60;
  int health = -1;
  float endedAt = -1;
  while (true) {
    frame();
    const auto figures = game::CurrentRunFigures();
    if (!figures) break;
    run.figures = *figures;
    const float elapsed = static_cast<float>(frames) * dt;
    // The dive that ends a capped run is the simulator's, not the run's.
    if (health >= 0 && figures->health < health && !run.capped) run.hits += health - figures->health;
    health = figures->health;
    if (figures->isFinal && endedAt < 0) endedAt = elapsed;
    if (figures->pricing) break;
    if (!figures->isFinal && elapsed >= cap && !run.capped) {
      run.capped = true;
      pilot.Abandon();
    }
    if (elapsed > cap + kEndingSeconds) break;
  }
  run.outcome = run.capped ? "capped" : Outcome(run.figures);
  run.seconds = run.capped ? cap : endedAt >= 0 ? endedAt : static_cast<float>(frames) * dt;

  if (run.figures.pricing) {
    // The double reward, as a player takes it: the results screen's advert watched to its end.
    AutomationDriver driver(*runtime, dt);
    driver.SetFrameRunner(frame);
    driver.Handle(R"({"cmd":"tap","path":"FinishCanvas/ReklamIzleBtn"})");
    driver.Handle(R"({"cmd":"step","frames":)" + std::to_string(kAdvertFrames) + "}");
    driver.Handle(R"({"cmd":"ads","finish":true})");
    driver.Handle(R"({"cmd":"step","frames":)" + std::to_string(kPayoutFrames) + "}");
  }
  run.moneyAfterDouble = runtime->settings().GetInt(game::kMoney.key.name, 0);
  return run;
}

std::string CsvHeader() {
  return "seed,mode,level,aircraft,engine,brakes,handling,outcome,seconds,distance_km,score,near_misses,"
         "coins,"
         "stars,hits,step,time_left,money_distance,money_coins,money_high_speed,money_near_misses,money_"
         "opposite_lane,"
         "money_finish,money_total,money_after_double";
}

std::string CsvLine(const SimulatedRun& run) {
  const game::RunFigures& f = run.figures;
  const game::RunFigures::Pricing p = f.pricing.value_or(game::RunFigures::Pricing{0, 0, 0, 0, 0, 0, 0});
  char line[512];
  std::snprintf(line, sizeof line,
                "%llu,%d,%d,%d,%g,%g,%g,%s,%.2f,%.3f,%d,%d,%d,%d,%d,%d,%.2f,%d,%d,%d,%d,%d,%d,%d,%d",
                static_cast<unsigned long long>(run.seed), run.mode, run.level, run.aircraft,
                static_cast<double>(run.engine), static_cast<double>(run.brakes),
                static_cast<double>(run.handling), run.outcome.c_str(), static_cast<double>(run.seconds),
                static_cast<double>(f.distance), static_cast<int>(f.score), f.nearMisses, f.coins, f.stars,
                run.hits, f.zorluk, static_cast<double>(run.mode == 0 ? f.kalanTime : 0.0f), p.distance,
                p.coins, p.highSpeed, p.nearMisses, p.oppositeLane, p.finish, p.total, run.moneyAfterDouble);
  return line;
}

int RunSimulation(const AppOptions& options) {
  const int runs = *options.simulate;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const int jobs = std::min(options.simulateJobs > 0 ? options.simulateJobs : std::max(cores, 1), runs);
  std::printf("%s\n", CsvHeader().c_str());
  std::fflush(stdout);
  std::fflush(stderr);

  // Each run has a runtime, and with it a context, of its own: the threads share nothing of a game.
  Results results(runs);
  std::vector<std::thread> threads;
  for (int job = 0; job < jobs; ++job)
    threads.emplace_back([&options, &results, job, jobs] { FlyShare(options, job, jobs, results); });
  const auto since = std::chrono::steady_clock::now();
  while (results.PrintReady(since)) {
  }
  for (std::thread& thread : threads) thread.join();
  if (isatty(STDERR_FILENO)) std::fprintf(stderr, "\n");
  std::fprintf(stderr, "Simulated %d of %d runs in %d threads: %d crashed, %d capped\n", results.done(), runs,
               jobs, results.crashed(), results.capped());
  return results.done() == runs ? 0 : 1;
}

}  // namespace app
