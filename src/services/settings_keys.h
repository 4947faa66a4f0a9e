// Every settings key the game saves: its name, its type and the default each reader applies. Game code
// reaches saved progress only through these names, so no key or default is spelled in two places. A new
// key joins SettingsCatalogue() too, so tools and the bad-value sweep know it.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "platform/settings/settings_store.h"

namespace game {

// A key names its value type, so a key cannot be written or read as the other type.
template <class T>
struct Key {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>, "settings hold ints and floats");
  std::string_view name;
};
using IntKey = Key<int>;
using FloatKey = Key<float>;

// A key together with the default its reader applies when the key is absent.
template <class T>
struct Setting {
  Key<T> key;
  T defaultValue;
};

inline constexpr int kAircraftCount = 5;
template <class T>
using PerAircraft = std::array<T, kAircraftCount>;

// Aircraft numbers read back from saved progress go through here before they pick a key or a default.
constexpr int ClampAircraft(int aircraft) {
  return std::clamp(aircraft, 0, kAircraftCount - 1);
}

// One key per aircraft: the prefix followed by the aircraft number ("engine3"). The names are built at
// compile time, so picking the key of an aircraft costs nothing.
template <class T, std::size_t PrefixSize>
class KeyFamily {
 public:
  consteval explicit KeyFamily(const char (&prefix)[PrefixSize]) {
    for (int aircraft = 0; aircraft < kAircraftCount; ++aircraft) {
      std::copy(prefix, prefix + PrefixSize - 1, names_[aircraft].begin());
      names_[aircraft][PrefixSize - 1] = static_cast<char>('0' + aircraft);
    }
  }

  constexpr Key<T> operator[](int aircraft) const {
    assert(aircraft >= 0 && aircraft < kAircraftCount && "aircraft numbers run 0..4; clamp saved ones");
    const auto& name = names_[ClampAircraft(aircraft)];
    return {std::string_view(name.data(), name.size())};
  }

 private:
  std::array<std::array<char, PrefixSize>, kAircraftCount> names_{};  // prefix and digit, no terminator
};

template <class T, std::size_t PrefixSize>
consteval KeyFamily<T, PrefixSize> MakeKeyFamily(const char (&prefix)[PrefixSize]) {
  return KeyFamily<T, PrefixSize>(prefix);
}

// One reader's defaults for a family: readers of the same key may fall back to different values.
template <class T, std::size_t PrefixSize>
class FamilyDefaults {
 public:
  constexpr FamilyDefaults(const KeyFamily<T, PrefixSize>& family, PerAircraft<T> defaults)
      : family_(&family), defaults_(defaults) {}

  constexpr Setting<T> operator[](int aircraft) const {
    return {(*family_)[aircraft], defaults_[ClampAircraft(aircraft)]};
  }

 private:
  const KeyFamily<T, PrefixSize>* family_;
  PerAircraft<T> defaults_;
};

// Marker that the first-start key assignment has run; only its presence is read.
inline constexpr IntKey kTekSefer{"TekSefer"};
inline constexpr int kTekSeferDone = 1;

inline constexpr Setting<int> kMoney{{"money"}, 0};
// Highest aircraft number ever bought.
inline constexpr Setting<int> kMyCar{{"myCar"}, 0};
// Aircraft flown in the next run.
inline constexpr Setting<int> kYarisanCar{{"yarisanCar"}, 0};
// Mode of the next run: 0 career, 1 endless one-way, 2 endless two-way.
inline constexpr Setting<int> kMod{{"mod"}, 0};
// Next career level to play, and the career level being played.
inline constexpr Setting<int> kLevel{{"Level"}, 1};
inline constexpr Setting<int> kOynananLevel{{"oynananLevel"}, 1};
// Best scores of the endless one-way and two-way modes.
inline constexpr Setting<int> kBest1{{"best1"}, 0};
inline constexpr Setting<int> kBest2{{"best2"}, 0};
// Run camera: 0 chase, 1 top.
inline constexpr Setting<int> kCamera{{"camera"}, 0};
// Presses of a mode-start button, for the rate prompt.
inline constexpr Setting<int> kRate{{"rate"}, 0};
// Master volume, 0 to 1.
inline constexpr Setting<float> kVolume{{"volume"}, 1.0f};
// 1 once the desktop's key help has been shown.
inline constexpr Setting<int> kHelpShown{{"helpShown"}, 0};
// What a newcomer has shown they know, so the race's hints stop for good: kHintThrottle once they
// have pushed the throttle up, kHintHeight once they have taken a coin; the bits together.
inline constexpr Setting<int> kHintsLearned{{"hintsLearned"}, 0};
inline constexpr int kHintThrottle = 1;
inline constexpr int kHintHeight = 2;
// 1 while the best run of an endless mode flies beside the player's as a see-through ghost; --ghost
// and --no-ghost set it.
inline constexpr Setting<int> kGhost{{"ghost"}, 0};

// The game window's place on the desktop: position and size as an ordinary window, in the desktop's
// units, and 1 while it is maximised or fullscreen. Absent until a window was first shown.
inline constexpr Setting<int> kWindowX{{"windowX"}, 0};
inline constexpr Setting<int> kWindowY{{"windowY"}, 0};
inline constexpr Setting<int> kWindowWidth{{"windowWidth"}, 0};
inline constexpr Setting<int> kWindowHeight{{"windowHeight"}, 0};
inline constexpr Setting<int> kWindowMaximised{{"windowMaximised"}, 0};
inline constexpr Setting<int> kWindowFullscreen{{"windowFullscreen"}, 0};

// Player settings that change continuously; the store commits them lazily (SettingsStore::SetCoalescedKeys).
inline constexpr std::array<std::string_view, 8> kCoalescedSettingKeys{
    kVolume.key.name,      kCamera.key.name,       kWindowX.key.name,         kWindowY.key.name,
    kWindowWidth.key.name, kWindowHeight.key.name, kWindowMaximised.key.name, kWindowFullscreen.key.name};

// 1 once aircraft N is bought; aircraft 0 counts as owned whatever it holds.
inline constexpr auto kCar = MakeKeyFamily<int>("car");
// Upgrade levels in whole steps, 0 to 10 (the legacy panel still works on the former 0-100 scale).
inline constexpr auto kEngine = MakeKeyFamily<float>("engine");
inline constexpr auto kBrake = MakeKeyFamily<float>("brake");
inline constexpr auto kManevra = MakeKeyFamily<float>("manevra");

// The garage's lock and price.
inline constexpr FamilyDefaults kCarOwned{kCar, {0, 0, 0, 0, 0}};

// The flight model: top speed and acceleration, lateral and vertical agility.
inline constexpr FamilyDefaults kEngineFlight{kEngine, {4, 5, 6, 7, 8}};
inline constexpr FamilyDefaults kManevraFlight{kManevra, {4, 5, 5, 6, 8}};

// The upgrade panel's display and price, and its cap check.
inline constexpr FamilyDefaults kEngineUpgrade{kEngine, {4, 5, 6, 7, 8}};
inline constexpr FamilyDefaults kBrakeUpgrade{kBrake, {3, 4, 4, 5, 8}};
inline constexpr FamilyDefaults kManevraUpgrade{kManevra, {4, 4, 5, 6, 8}};
inline constexpr FamilyDefaults kEngineCapCheck{kEngine, {0, 0, 0, 0, 0}};
inline constexpr FamilyDefaults kBrakeCapCheck{kBrake, {0, 0, 0, 0, 0}};
inline constexpr FamilyDefaults kManevraCapCheck{kManevra, {0, 0, 0, 0, 0}};

// The legacy upgrade panel, on the former 0-100 scale: display and purchase, then its cap check.
inline constexpr FamilyDefaults kEngineLegacy{kEngine, {40, 50, 60, 70, 85}};
inline constexpr FamilyDefaults kManevraLegacy{kManevra, {40, 45, 50, 60, 80}};
inline constexpr PerAircraft<float> kLegacyCapCheckDefaults{25, 35, 45, 55, 65};
inline constexpr FamilyDefaults kEngineLegacyCapCheck{kEngine, kLegacyCapCheckDefaults};
inline constexpr FamilyDefaults kManevraLegacyCapCheck{kManevra, kLegacyCapCheckDefaults};

// Levels the first-start key assignment writes.
inline constexpr PerAircraft<float> kEngineFirstStartLevels{4, 5, 6, 7, 8};
inline constexpr PerAircraft<float> kBrakeFirstStartLevels{3, 4, 4, 5, 8};
inline constexpr PerAircraft<float> kManevraFirstStartLevels{4, 4, 5, 6, 8};

// Thin typed access to the running settings store. The value's type must match the key's exactly, so
// writing 5 to a float key or 2.5f to an int key does not compile.
template <class T>
T Read(Key<T> key, T defaultValue) {
  auto& store = engine::SettingsStore::Get();
  if constexpr (std::is_same_v<T, int>) {
    return store.GetInt(key.name, defaultValue);
  } else {
    return store.GetFloat(key.name, defaultValue);
  }
}

template <class T>
T Read(const Setting<T>& setting) {
  return Read(setting.key, setting.defaultValue);
}

template <class T>
void Write(Key<T> key, T value) {
  auto& store = engine::SettingsStore::Get();
  if constexpr (std::is_same_v<T, int>) {
    store.SetInt(key.name, value);
  } else {
    store.SetFloat(key.name, value);
  }
}

template <class T>
void Write(const Setting<T>& setting, T value) {
  Write(setting.key, value);
}

// Free upgrades have no cap and saved progress can be tampered with, so a level read for play is held
// to the range in which every formula built on it stays finite: 0 to 100 play as saved, a level
// beyond plays as the nearer end. The store never holds a float that is not finite, so nothing else
// can reach play.
inline constexpr float kHighestPlayedUpgradeLevel = 100;

inline float ReadUpgradeLevel(const Setting<float>& level) {
  return std::clamp(Read(level), 0.0f, kHighestPlayedUpgradeLevel);
}

// "myCar" read for the garage: what it shows, what Play allows and what a purchase raises all see one
// aircraft number, so a tampered value below 0 still leaves aircraft 0 flyable.
inline int ReadMyCar() {
  return ClampAircraft(Read(kMyCar));
}

// A career level read back from saved progress, for "Level" and "oynananLevel" alike: below 1 the
// missions would run backwards, and far up the ladder the distance outgrows what a run can fly and a
// label can show. Level 10000 is a 1002.4 km flight, far past any that can be finished in 45 s.
inline constexpr int kHighestCareerLevel = 10000;

inline int ReadCareerLevel(const Setting<int>& level) {
  return std::clamp(Read(level), 1, kHighestCareerLevel);
}

template <class T>
bool Has(Key<T> key) {
  return engine::SettingsStore::Get().HasKey(key.name);
}

template <class T>
bool Has(const Setting<T>& setting) {
  return Has(setting.key);
}

}  // namespace game
