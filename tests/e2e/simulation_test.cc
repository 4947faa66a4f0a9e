/*
 * Runs the program's --simulate mode and checks its printed table and its refusal of simulation
 * options given without it.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

// Several threads fly the runs; the lines come out in seed order after the header, whatever order
// the threads finish them in.
TEST(SimulationTest, RunsOnSeveralThreadsComeOutInSeedOrder) {
  const auto run = testing_support::RunProgram({JETLANE_BINARY, "--simulate", "5", "--jobs", "3", "--mode",
                                                "1", "--max-minutes", "0.2", "--seed", "40"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Keeps the header and the rows that start with a digit, so the summary and other output do not
  // count.
  std::vector<std::string> lines;
  std::istringstream in(run.output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("seed,", 0) == 0 || (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))))
      lines.push_back(line);
  // The header and five runs.
  ASSERT_EQ(lines.size(), 6u) << run.output;
  EXPECT_EQ(lines[0].rfind("seed,mode,level,aircraft,", 0), 0u);
  // Seeds count up from 40, so the third row must begin "42,1,", the seed and then the mode.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(lines[1 + i].rfind(std::to_string(40 + i) + ",1,", 0), 0u) << lines[1 + i];
  EXPECT_NE(run.output.find("Simulated 5 of 5 runs in 3 threads"), std::string::npos) << run.output;
}

// The refusal must name both options and end in a failing exit code.
TEST(SimulationTest, SimulationOptionsNeedTheSimulation) {
  const auto run = testing_support::RunProgram({JETLANE_BINARY, "--headless", "--jobs", "3"});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("--jobs requires --simulate"), std::string::npos) << run.output;
}

}  // namespace
