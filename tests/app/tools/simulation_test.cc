/*
 * Checks the simulator's CSV line and the runs it describes. One test fills a SimulatedRun by hand
 * and looks its figures up by column name. The others fly headless runs to their end or their time
 * cap and check the outcome, the length and the pricing. The lookup goes through the header, so
 * columns may change places without breaking a test.
 */
#include "app/tools/simulation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/session/app_options.h"
#include "assets/application_state.h"

namespace app {
namespace {

// Splits at every comma and knows no quoting, so a field with a comma inside would count as two. A
// trailing comma adds no empty column: "a,b," gives two.
std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::stringstream in(line);
  for (std::string column; std::getline(in, column, ',');) columns.push_back(column);
  return columns;
}

// Each column of a run's line, by the header's name.
std::string Column(const std::string& line, const std::string& name) {
  const std::vector<std::string> header = Columns(CsvHeader());
  const std::vector<std::string> values = Columns(line);
  // Bounded by both lists, so a line shorter than the header ends in the failure below instead of
  // reading past its values.
  for (size_t i = 0; i < header.size() && i < values.size(); ++i)
    if (header[i] == name) return values[i];
  ADD_FAILURE() << "no column " << name;
  return {};
}

AppOptions Simulation(int mode, float maxMinutes) {
  AppOptions options;
  options.headless = true;
  options.simulate = 1;
  options.simulateMode = mode;
  options.simulateMaxMinutes = maxMinutes;
  return options;
}

class SimulationTest : public ::testing::Test {
 protected:
  // GoogleTest calls this even after a failed ASSERT has cut a test short, so the reset still
  // happens before the next test.
  void TearDown() override { game::ResetApplicationState(); }
};

TEST_F(SimulationTest, TheLineCarriesTheFiguresOfTheRunItDescribes) {
  SimulatedRun run;
  run.seed = 7;
  run.mode = 0;
  run.level = 12;
  run.aircraft = 3;
  run.engine = 7;
  run.brakes = 5;
  run.handling = 6;
  run.outcome = "finished-stars";
  run.seconds = 95.5f;
  run.figures.distance = 2.5f;
  // The fraction tells cutting from rounding: the column must read 1234, where rounding would give
  // 1235.
  run.figures.score = 1234.9f;
  run.figures.nearMisses = 14;
  run.figures.coins = 21;
  run.figures.stars = 5;
  run.hits = 1;
  run.figures.zorluk = 4;
  run.figures.kalanTime = 12.25f;
  // The six parts add up to the total: 25 + 105 + 30 + 42 + 9 + 100 = 311. They also agree with
  // the counts above, 21 coins at 5 each making 105 and 14 near misses at 3 each making 42.
  run.figures.pricing = game::RunFigures::Pricing{25, 105, 30, 42, 9, 100, 311};
  run.moneyAfterDouble = 622;
  const std::string line = CsvLine(run);
  ASSERT_EQ(Columns(line).size(), Columns(CsvHeader()).size()) << line;
  const std::pair<const char*, const char*> expected[] = {
      {"seed", "7"},
      {"mode", "0"},
      {"level", "12"},
      {"aircraft", "3"},
      {"engine", "7"},
      {"brakes", "5"},
      {"handling", "6"},
      {"outcome", "finished-stars"},
      {"seconds", "95.50"},
      {"distance_km", "2.500"},
      {"score", "1234"},
      {"near_misses", "14"},
      {"coins", "21"},
      {"stars", "5"},
      {"hits", "1"},
      {"step", "4"},
      {"time_left", "12.25"},
      {"money_distance", "25"},
      {"money_coins", "105"},
      {"money_high_speed", "30"},
      {"money_near_misses", "42"},
      {"money_opposite_lane", "9"},
      {"money_finish", "100"},
      {"money_total", "311"},
      {"money_after_double", "622"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(Column(line, name), value) << name;
}

// A real run flown to its end: the results screen's lines add up to what it banked, the double
// reward pays it again, and the figures are the run's own.
TEST_F(SimulationTest, AFlownRunIsPricedAsTheResultsScreenPricesIt) {
  const SimulatedRun run = FlySimulatedRun(Simulation(2, 5), 4);
  ASSERT_TRUE(run.figures.pricing) << "the run reached the results screen";
  const game::RunFigures::Pricing& p = *run.figures.pricing;
  EXPECT_EQ(p.total, p.distance + p.coins + p.highSpeed + p.nearMisses + p.oppositeLane + p.finish);
  EXPECT_EQ(p.coins, 5 * run.figures.coins);
  EXPECT_EQ(p.nearMisses, 3 * run.figures.nearMisses);
  EXPECT_EQ(run.moneyAfterDouble, 2 * p.total)
      << "a scratch store starts at 0 and the advert pays the run again";
  EXPECT_TRUE(run.outcome == "crash" || run.outcome == "capped") << run.outcome;
  EXPECT_GT(run.seconds, 0);
  // Flies the whole run a second time. The lines are compared as text, so a difference smaller
  // than the printed decimals would not show.
  EXPECT_EQ(CsvLine(run), CsvLine(FlySimulatedRun(Simulation(2, 5), 4))) << "a seeded run repeats";
}

TEST_F(SimulationTest, ARunStillGoingAtTheCapIsEndedAndMarked) {
  // The cap is in minutes: 0.25 of one is the 15 seconds expected below, compared exactly.
  const SimulatedRun run = FlySimulatedRun(Simulation(1, 0.25f), 1);
  EXPECT_EQ(run.outcome, "capped");
  EXPECT_EQ(run.seconds, 15);
  ASSERT_TRUE(run.figures.pricing) << "the run is still priced, as the game prices an ended run";
}

}  // namespace
}  // namespace app
