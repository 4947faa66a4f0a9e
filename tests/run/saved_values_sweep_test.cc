// A fixed-seed sweep of bad saved values: every key the game saves, given the other type, NaN, the
// infinities, the extremes of both types and values no writer of ours makes, put in through the store
// and as rows in a closed database. Whatever is stored, the store hands out only finite floats, and
// the career mission, the first-start key assignment and a whole run played on it keep their numbers
// numbers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "menu/mod_ekran.h"
#include "platform/core/scene.h"
#include "platform/settings/settings_store.h"
#include "race_helpers.h"
#include "run/finish_canvas.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "services/settings_catalogue.h"
#include "services/settings_keys.h"
#include "services/tek_seferlik_key_atama.h"
#include "support/raw_settings_rows.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing_support::RawSettingsRow;
using S = RawSettingsRow::Storage;
using Limits = std::numeric_limits<float>;
using IntLimits = std::numeric_limits<std::int32_t>;

constexpr std::uint32_t kSeed = 20261224;
constexpr int kTrials = 12;

// A value for any key: ints and floats the store takes, and what only a spoiled file can hold.
struct BadValue {
  int typeCode;
  S storage;
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes = {};

  // What the store's own writes can put there; nothing for a value only a file can hold.
  std::optional<engine::SettingValue> Writable() const {
    if (typeCode == 0 && storage == S::Integer && integer >= IntLimits::min() && integer <= IntLimits::max())
      return engine::SettingValue::Int(static_cast<std::int32_t>(integer));
    if (typeCode == 1 && storage == S::Real && std::isfinite(real) && std::fabs(real) <= Limits::max())
      return engine::SettingValue::Float(static_cast<float>(real));
    return std::nullopt;
  }
};

const std::vector<BadValue>& Pool() {
  static const std::vector<BadValue> pool = {
      {0, S::Integer, 0},
      {0, S::Integer, -1},
      {0, S::Integer, 4},
      {0, S::Integer, IntLimits::min()},
      {0, S::Integer, IntLimits::max()},
      {0, S::Integer, std::int64_t{1} << 40},
      {1, S::Real, 0, 0},
      {1, S::Real, 0, -0.0},
      {1, S::Real, 0, 3.5},
      {1, S::Real, 0, -7},
      {1, S::Real, 0, 1e30},
      {1, S::Real, 0, Limits::max()},
      {1, S::Real, 0, Limits::lowest()},
      {1, S::Real, 0, Limits::denorm_min()},
      {1, S::Real, 0, 1e300},
      {1, S::Real, 0, std::numeric_limits<double>::infinity()},
      {1, S::Real, 0, -std::numeric_limits<double>::infinity()},
      {1, S::Null},  // how SQLite keeps a NaN
      {1, S::Text, 0, 0, "fast"},
      {1, S::Blob, 0, 0, std::string("\xff\x00", 2)},
      {0, S::Real, 0, 2.5},
      {0, S::Text, 0, 0, "12"},
  };
  return pool;
}

// Each catalogue key gets a value from the pool, or none, drawn by the trial's own generator.
std::vector<RawSettingsRow> DrawRows(int trial) {
  std::mt19937 random(kSeed + static_cast<std::uint32_t>(trial));
  std::vector<RawSettingsRow> rows;
  std::uniform_int_distribution<size_t> pick(0, Pool().size());  // one past the pool: left absent
  for (const CatalogueKey& key : SettingsCatalogue()) {
    const size_t choice = pick(random);
    if (choice == Pool().size()) continue;
    const BadValue& value = Pool()[choice];
    rows.push_back(
        {std::string(key.name), value.typeCode, value.storage, value.integer, value.real, value.bytes});
  }
  return rows;
}

// Each trial's draw goes in both ways.
enum class Route { Store, ClosedDatabase };
struct Trial {
  Route route;
  int index;
};
void PrintTo(const Trial& trial, std::ostream* os) {
  *os << (trial.route == Route::Store ? "store " : "database ") << trial.index;
}

std::vector<Trial> Trials() {
  std::vector<Trial> trials;
  for (int index = 0; index < kTrials; ++index)
    for (Route route : {Route::Store, Route::ClosedDatabase}) trials.push_back({route, index});
  return trials;
}

void Put(engine::SettingsStore& store, std::string_view key, engine::SettingValue value) {
  if (value.type == engine::SettingType::Int)
    store.SetInt(key, value.AsInt());
  else
    store.SetFloat(key, value.AsFloat());
}

class SavedValuesSweepTest : public testing_support::RaceFlightTest,
                             public testing::WithParamInterface<Trial> {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = testing::TempDir() + "saved_values_sweep_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  SavedValuesSweepTest() : RaceFlightTest(OpenSettings(GetParam())) {}

  // Through the store: the draws its writes can make. Through a closed database: every draw, as rows
  // written past the store, which then opens the file.
  static std::unique_ptr<engine::SettingsStore> OpenSettings(const Trial& trial) {
    const std::vector<RawSettingsRow> rows = DrawRows(trial.index);
    if (trial.route == Route::ClosedDatabase) {
      const fs::path folder = root_ / std::to_string(trial.index);
      fs::create_directories(folder);
      testing_support::WriteRawSettingsRows(folder, rows);
      return engine::SettingsStore::OpenDirectory(folder);
    }
    auto store = engine::SettingsStore::InMemory();
    for (const RawSettingsRow& row : rows) {
      const BadValue value{row.typeCode, row.storage, row.integer, row.real, row.bytes};
      if (const auto writable = value.Writable()) Put(*store, row.key, *writable);
    }
    return store;
  }

  void ExpectOnlyFiniteFloats(const char* after) {
    for (const CatalogueKey& key : SettingsCatalogue()) {
      const auto value = settings().Find(key.name);
      if (value && value->type == engine::SettingType::Float) {
        EXPECT_TRUE(std::isfinite(value->AsFloat())) << key.name << " after " << after;
      }
    }
  }

  // The menu's part: the career mission from "Level", then the first-start key assignment.
  void PlanTheRun() {
    engine::GameObject& screen = scene().CreateObject("ModEkran");
    screen.AddComponent<ModEkran>().GorevHesap();
    EXPECT_TRUE(std::isfinite(ModEkran::distanceG()) && std::isfinite(ModEkran::timeG()));
    TekSeferlikKeyAtama();
    ExpectOnlyFiniteFloats("the first-start key assignment");
  }

  // Full throttle, nitro and the stick for ten seconds, then the finish line and the results.
  void FlyTheRun() {
    StartRace();
    FlyAtSafeHeight();
    MakeCraftUntouchable();
    SetThrottle(1);
    PressNitro();
    SetJoystick({1, -1});
    for (int frame = 0; frame < 600; ++frame) {
      Step();
      const glm::vec3 position = craft().transform().position();
      ASSERT_TRUE(std::isfinite(craft().speed) && std::isfinite(craft().topSpeed) &&
                  std::isfinite(position.x) && std::isfinite(position.y))
          << "frame " << frame;
      ASSERT_TRUE(std::isfinite(run().score) && std::isfinite(run().distance) &&
                  std::isfinite(run().kalanTime))
          << "frame " << frame;
    }
    ReleaseNitro();
    run().toplananStar = run().gorevStar;
    craft().isFinal = craft().isFinish = true;
    for (int frame = 0; frame < 60 * 60 && !FinishCanvas::Instance; ++frame) Step();
    ASSERT_NE(FinishCanvas::Instance, nullptr) << "the run comes to rest and prices itself";
    Step(2);
    EXPECT_GE(Read(kMoney), 0);
    ExpectOnlyFiniteFloats("a run");
  }

  static inline fs::path root_;
};

TEST_P(SavedValuesSweepTest, EveryNumberStaysANumber) {
  ExpectOnlyFiniteFloats("opening");
  PlanTheRun();
  FlyTheRun();
}

INSTANTIATE_TEST_SUITE_P(FixedSeed, SavedValuesSweepTest, testing::ValuesIn(Trials()), [](const auto& info) {
  return std::string(info.param.route == Route::Store ? "Store" : "ClosedDatabase") +
         std::to_string(info.param.index);
});

}  // namespace
}  // namespace game
