// The economy a player lives in, end to end through the real program: money earned in a run buys an
// aircraft and an engine level in the garage, and the next run flies that aircraft at the speed its
// levels give.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/automation_session.h"

namespace {

using nlohmann::json;

json Tap(const std::string& path) {
  return {{"cmd", "tap"}, {"path", path}};
}
json Wait() {  // past a button's 0.2 s
  return {{"cmd", "step"}, {"frames", 13}};
}
json Get(const char* key) {
  return {{"cmd", "settings.get"}, {"key", key}};
}

// Aircraft 1 costs 2500 and its engine's next level (5 to 6) 450.
constexpr int kAircraftOnePrice = 2500, kEngineLevelPrice = 450;
constexpr int kSavedMoney = kAircraftOnePrice + kEngineLevelPrice - 40;

TEST(GarageEconomyTest, ARunsMoneyBuysAnAircraftAndAnEngineLevelThatTheNextRunFlies) {
  const auto dir = testing_support::SessionFolder("garage-economy");
  std::filesystem::remove_all(dir);

  // A fresh device a little short of both prices flies a one-way run at full throttle into the
  // traffic, and goes on to the garage from its results.
  const auto earn = testing_support::ContinueAutomation(
      dir,
      {{{"cmd", "settings.set"}, {"key", "money"}, {"int", kSavedMoney}},
       Tap("MenuCanvas/anaEkran/Play1"),
       Wait(),
       Tap("MenuCanvas/arabaEkran/Play2Btn"),
       Wait(),
       Tap("MenuCanvas/modEkran/Endless/OneWayBtn"),
       Wait(),
       {{"cmd", "slider"}, {"path", "controlCanvas/throttleSlider"}, {"value", 1}},
       {{"cmd", "step"}, {"frames", 1200}},
       {{"cmd", "joystick"}, {"x", 0}, {"y", -1}},
       {{"cmd", "step"}, {"frames", 3000}},
       Get("money"),
       Tap("FinishCanvas/Forward"),
       {{"cmd", "step"}, {"frames", 150}},
       {{"cmd", "state"}},
       // Aircraft 1 is bought on the first visit.
       Tap("MenuCanvas/arabaEkran/NextCar"),
       Tap("MenuCanvas/arabaEkran/BuyCar"),
       {{"cmd", "step"}, {"frames", 31}},
       Get("money"),
       Get("car1"),
       Get("myCar"),
       {{"cmd", "quit"}}},
      {"--seed", "5"});
  ASSERT_EQ(earn.exitCode, 0) << earn.output.substr(0, 4000);
  ASSERT_EQ(earn.answers.size(), 22u) << earn.output.substr(0, 4000);
  const int banked = earn.answers[11]["int"];
  ASSERT_GE(banked, kAircraftOnePrice + kEngineLevelPrice) << "the run did not earn enough to buy both";
  EXPECT_EQ(earn.answers[14]["menu"]["screen"], "arabaEkran");
  EXPECT_EQ(earn.answers[18]["int"], banked - kAircraftOnePrice);
  EXPECT_EQ(earn.answers[19]["int"], 1);
  EXPECT_EQ(earn.answers[20]["int"], 1);

  // The next launch opens the garage on aircraft 1. The upgrade panel may have drawn the engine as
  // its advert offer, which a press would not buy; a launch whose draw leaves the engine for money
  // is found first, and looking changes nothing saved.
  const std::vector<json> look = {
      Tap("MenuCanvas/anaEkran/Play1"), Wait(), {{"cmd", "state"}}, {{"cmd", "quit"}}};
  int seed = 1;
  for (; seed < 40; ++seed) {
    const auto probe = testing_support::ContinueAutomation(dir, look, {"--seed", std::to_string(seed)});
    ASSERT_EQ(probe.answers.size(), 4u) << probe.output.substr(0, 4000);
    ASSERT_EQ(probe.answers[2]["garage"]["hangiCar"], 1);
    if (probe.answers[2]["garage"]["offer"] != 0) break;
  }
  const auto fly =
      testing_support::ContinueAutomation(dir,
                                          {Tap("MenuCanvas/anaEkran/Play1"),
                                           Wait(),
                                           Tap("MenuCanvas/arabaEkran/Abilities/Rows/Engine/BuyEngine"),
                                           Get("money"),
                                           Get("engine1"),
                                           Tap("MenuCanvas/arabaEkran/Play2Btn"),
                                           Wait(),
                                           Get("yarisanCar"),
                                           Tap("MenuCanvas/modEkran/Endless/TwoWayBtn"),
                                           Wait(),
                                           {{"cmd", "step"}, {"frames", 2}},
                                           {{"cmd", "state"}},
                                           {{"cmd", "quit"}}},
                                          {"--seed", std::to_string(seed)});
  ASSERT_EQ(fly.answers.size(), 13u) << fly.output.substr(0, 4000);
  EXPECT_EQ(fly.answers[3]["int"], banked - kAircraftOnePrice - kEngineLevelPrice);
  EXPECT_EQ(fly.answers[4]["float"], 6);
  EXPECT_EQ(fly.answers[7]["int"], 1);
  const json& race = fly.answers[11];
  EXPECT_EQ(race["scene"], "Game");
  EXPECT_EQ(race["yarisanCar"], 1);
  EXPECT_EQ(race["craft"]["topSpeed"], 6 * 8 + 25) << "the top speed an engine at level 6 gives";
}

}  // namespace
