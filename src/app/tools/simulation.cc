#include "app/tools/simulation.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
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

// A child's share of the runs: every jobs-th seed from its first, one line each on `out`.
[[noreturn]] void FlyShare(const AppOptions& options, int first, int jobs, int out) {
  // The parent speaks for the simulation; a child keeps only the game's errors, marked with the run.
  for (int index = first; index < *options.simulate; index += jobs) {
    const uint64_t seed = options.seed.value_or(1) + static_cast<uint64_t>(index);
    engine::Log::SetSink([seed](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error)
        std::fprintf(stderr, "run %llu: %.*s\n", static_cast<unsigned long long>(seed),
                     static_cast<int>(text.size()), text.data());
    });
    const std::string line = std::to_string(index) + "\t" + CsvLine(FlySimulatedRun(options, seed)) + "\n";
    for (size_t written = 0; written < line.size();) {
      const ssize_t n = write(out, line.data() + written, line.size() - written);
      if (n <= 0) _exit(1);
      written += static_cast<size_t>(n);
    }
    engine::Log::ClearCaptured();
  }
  _exit(0);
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

  std::vector<pollfd> pipes;
  std::vector<pid_t> children;
  for (int job = 0; job < jobs; ++job) {
    int ends[2];
    if (pipe(ends) != 0) {
      std::perror("jetlane: --simulate cannot open a pipe");
      return 1;
    }
    const pid_t child = fork();
    if (child < 0) {
      std::perror("jetlane: --simulate cannot start a process");
      return 1;
    }
    if (child == 0) {
      close(ends[0]);
      FlyShare(options, job, jobs, ends[1]);
    }
    close(ends[1]);
    pipes.push_back({ends[0], POLLIN, 0});
    children.push_back(child);
  }

  // Lines come in as the children finish them and go out in seed order.
  std::map<int, std::string> waiting;
  std::vector<std::string> partial(pipes.size());
  int printed = 0, done = 0, capped = 0, crashed = 0;
  const auto since = std::chrono::steady_clock::now();
  size_t open = pipes.size();
  while (open > 0) {
    if (poll(pipes.data(), pipes.size(), 1000) < 0) break;
    for (size_t i = 0; i < pipes.size(); ++i) {
      if (pipes[i].fd < 0 || !(pipes[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      const ssize_t n = read(pipes[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(pipes[i].fd);
        pipes[i].fd = -1;
        --open;
        continue;
      }
      partial[i].append(buffer, static_cast<size_t>(n));
      for (size_t end; (end = partial[i].find('\n')) != std::string::npos;) {
        const std::string line = partial[i].substr(0, end);
        partial[i].erase(0, end + 1);
        const size_t tab = line.find('\t');
        const std::string csv = line.substr(tab + 1);
        waiting[std::stoi(line.substr(0, tab))] = csv;
        ++done;
        capped += csv.find(",capped,") != std::string::npos;
        crashed += csv.find(",crash,") != std::string::npos;
      }
    }
    for (auto next = waiting.find(printed); next != waiting.end(); next = waiting.find(printed)) {
      std::printf("%s\n", next->second.c_str());
      waiting.erase(next);
      ++printed;
    }
    std::fflush(stdout);
    Progress(done, runs, capped, crashed, since);
  }
  int failed = 0;
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  if (isatty(STDERR_FILENO)) std::fprintf(stderr, "\n");
  std::fprintf(stderr, "Simulated %d of %d runs in %d processes: %d crashed, %d capped\n", done, runs, jobs,
               crashed, capped);
  return failed == 0 && done == runs ? 0 : 1;
}

}  // namespace app
