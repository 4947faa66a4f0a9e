// The balance simulator: seeded runs flown by the autopilot on scratch stores, several processes at
// once (the engine's scene is one per process), one CSV line per run on standard output and a
// progress line on the terminal. scripts/balance turns the lines into the balance report.
#pragma once

#include <cstdint>
#include <string>

#include "app/session/app_options.h"
#include "assets/run_figures.h"

namespace app {

struct SimulatedRun {
  uint64_t seed = 0;
  int mode = 0;
  int level = 0;
  int aircraft = 0;
  float engine = 0, brakes = 0, handling = 0;
  // "crash", "time-up", "finished-stars", "finished-no-stars", or "unfinished" when the game ended it
  // some other way; capped runs were ended by the simulator at --max-minutes.
  std::string outcome;
  bool capped = false;
  float seconds = 0;  // game time from the start to the run's end
  game::RunFigures figures;
  int hits = 0;
  int moneyAfterDouble = 0;  // what the store holds after the double reward was watched
};

// One run, in this process.
SimulatedRun FlySimulatedRun(const AppOptions& options, uint64_t seed);

std::string CsvHeader();
std::string CsvLine(const SimulatedRun& run);

// --simulate: the program's exit code.
int RunSimulation(const AppOptions& options);

}  // namespace app
