/*
 * Runs the first-start key assignment on settings that stand for different devices and compares
 * everything stored afterwards with an expected table. The rows of a case fill a memory backend, a
 * store takes that backend over, the function runs, and one commit writes the result where the
 * test can read it. Expected tables are built from a shared base, so most of a case's text is what
 * differs from a fresh device.
 */
#include "services/tek_seferlik_key_atama.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/settings/memory_settings_backend.h"
#include "platform/settings/settings_store.h"
#include "services/settings_keys.h"

namespace game {
namespace {

using engine::SettingValue;

// Saved values are found by these names, so a changed name would cut a device off from what it
// already holds; the build stops here instead.
static_assert(kEngine[3].name == "engine3");
static_assert(kCar[0].name == "car0");
static_assert(kManevraFlight[1].key.name == "manevra1" && kManevraFlight[1].defaultValue == 5);
static_assert(kManevraUpgrade[1].defaultValue == 4, "two readers of one key keep their own defaults");

// Saved state as readable text, so a failed comparison shows which key differs and how.
using State = std::map<std::string, std::string>;

// The type is part of the text, so the same number saved with the wrong type fails too: "int 5"
// against "float 5.000000".
std::string Describe(SettingValue value) {
  if (value.type == engine::SettingType::Int) return "int " + std::to_string(value.AsInt());
  return "float " + std::to_string(value.AsFloat());
}

std::vector<engine::StoredSetting> Rows(const std::map<std::string, SettingValue>& values) {
  std::vector<engine::StoredSetting> rows;
  for (const auto& [key, value] : values) rows.push_back({key, value});
  return rows;
}

SettingValue I(int value) {
  return SettingValue::Int(value);
}
SettingValue F(float value) {
  return SettingValue::Float(value);
}

// What a device holds after the first-start seeding, before any conversion.
std::map<std::string, SettingValue> Seeded() {
  // The marker is an int and the levels are floats. manevra1 is seeded at 4, which is the upgrade
  // reader's default and not the flight reader's 5.
  return {{"TekSefer", I(1)}, {"engine0", F(4)},  {"engine1", F(5)},  {"engine2", F(6)},
          {"engine3", F(7)},  {"engine4", F(8)},  {"brake0", F(3)},   {"brake1", F(4)},
          {"brake2", F(4)},   {"brake3", F(5)},   {"brake4", F(8)},   {"manevra0", F(4)},
          {"manevra1", F(4)}, {"manevra2", F(5)}, {"manevra3", F(6)}, {"manevra4", F(8)}};
}

std::map<std::string, SettingValue> With(std::map<std::string, SettingValue> base,
                                         const std::map<std::string, SettingValue>& changes) {
  // A plain insert would keep the value of a key that is already there, and a case could then add
  // keys but not change a seeded level such as engine1.
  for (const auto& [key, value] : changes) base.insert_or_assign(key, value);
  return base;
}

struct FirstStartCase {
  const char* name;
  std::map<std::string, SettingValue> before;
  std::map<std::string, SettingValue> after;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of a byte
// dump.
void PrintTo(const FirstStartCase& c, std::ostream* os) {
  *os << c.name;
}

class FirstStartTest : public testing::TestWithParam<FirstStartCase> {};

TEST_P(FirstStartTest, LeavesExactlyTheExpectedKeysInOneCommit) {
  const FirstStartCase& c = GetParam();
  auto backend = std::make_unique<engine::MemorySettingsBackend>(Rows(c.before));
  // Ownership moves to the store on the next line, so this reference is the way left to read the
  // backend, and it is valid only while the store lives.
  const engine::MemorySettingsBackend& disk = *backend;
  engine::SettingsStore store(std::move(backend));

  // The call is given no store and has to reach the one above by itself, so the store must be
  // constructed first.
  RunFirstStartKeyAssignment();
  // The comparison reads the backend and not the store, so the writes have to be committed before
  // it.
  store.CommitFrame(0);

  // Whole maps are compared, so a key written in excess fails just as a missing one does.
  State after;
  for (const auto& [key, value] : disk.stored()) after[key] = Describe(value);
  State expected;
  for (const auto& [key, value] : c.after) expected[key] = Describe(value);
  EXPECT_EQ(after, expected);
  // At most one rather than exactly one, because a second start leaves nothing to save.
  EXPECT_LE(disk.commits().size(), 1u) << "the marker and the levels are saved together or not at all";
}

INSTANTIATE_TEST_SUITE_P(
    Devices, FirstStartTest,
    testing::Values(
        FirstStartCase{"FreshDevice", {}, Seeded()},
        FirstStartCase{"LegacyProgress",
                       {{"money", I(120)}, {"engine1", F(45)}, {"manevra1", F(41)}, {"myCar", I(2)}},
                       With(Seeded(), {{"money", I(120)},
                                       {"myCar", I(2)},
                                       {"engine1", F(5)},
                                       {"manevra1", F(5)},
                                       {"car0", I(1)},
                                       {"car1", I(1)},
                                       {"car2", I(1)}})},
        // 40 stays 4 and 100 becomes 10; with "myCar" at 0 no aircraft key is written.
        FirstStartCase{
            "LegacyExactSteps",
            {{"money", I(0)}, {"engine0", F(40)}, {"manevra4", F(100)}, {"myCar", I(0)}},
            With(Seeded(), {{"money", I(0)}, {"myCar", I(0)}, {"engine0", F(4)}, {"manevra4", F(10)}})},
        // A saved aircraft number past the last aircraft owns every aircraft and nothing more.
        FirstStartCase{"LegacyAircraftNumberOutOfRange",
                       {{"money", I(5)}, {"myCar", I(9)}},
                       With(Seeded(), {{"money", I(5)},
                                       {"myCar", I(9)},
                                       {"car0", I(1)},
                                       {"car1", I(1)},
                                       {"car2", I(1)},
                                       {"car3", I(1)},
                                       {"car4", I(1)}})},
        // Without money there is no former scale to convert: levels present are kept as they are.
        FirstStartCase{"LevelsWithoutMoney",
                       {{"engine2", F(45)}, {"myCar", I(3)}},
                       With(Seeded(), {{"engine2", F(45)}, {"myCar", I(3)}})},
        // A second start changes nothing, not even the brake levels.
        FirstStartCase{"SecondStart",
                       {{"TekSefer", I(1)}, {"brake0", F(9)}, {"money", I(50)}, {"engine0", F(45)}},
                       {{"TekSefer", I(1)}, {"brake0", F(9)}, {"money", I(50)}, {"engine0", F(45)}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
