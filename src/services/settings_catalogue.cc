/*
 * Builds one list of the saved keys and their value types. Each per-aircraft family becomes five
 * entries, such as "engine0" to "engine4". The list is made on first use and then shared, and a
 * type lookup scans it by name.
 */
#include "services/settings_catalogue.h"

#include <algorithm>
#include <vector>

#include "services/settings_keys.h"

namespace game {
namespace {

template <class T>
constexpr engine::SettingType TypeOf() {
  // Key admits only int and float, so whatever is not int is Float.
  return std::is_same_v<T, int> ? engine::SettingType::Int : engine::SettingType::Float;
}

template <class T>
void Add(std::vector<CatalogueKey>& keys, Key<T> key) {
  keys.push_back({key.name, TypeOf<T>()});
}

template <class T, std::size_t PrefixSize>
void Add(std::vector<CatalogueKey>& keys, const KeyFamily<T, PrefixSize>& family) {
  // Each entry's name is a view into the family's own character arrays, so the family must outlive
  // the list.
  for (int aircraft = 0; aircraft < kAircraftCount; ++aircraft) Add(keys, family[aircraft]);
}

std::vector<CatalogueKey> Build() {
  std::vector<CatalogueKey> keys;
  Add(keys, kTekSefer);
  // These pointers must share one type, Setting<int>, so the float volume is added separately.
  for (const auto* setting :
       {&kMoney, &kMyCar, &kYarisanCar, &kMod, &kLevel, &kOynananLevel, &kBest1, &kBest2, &kCamera, &kRate,
        &kHelpShown, &kHintsLearned, &kGhost, &kWindowX, &kWindowY, &kWindowWidth, &kWindowHeight,
        &kWindowMaximised, &kWindowFullscreen})
    Add(keys, setting->key);
  Add(keys, kVolume.key);
  Add(keys, kCar);
  Add(keys, kEngine);
  Add(keys, kBrake);
  Add(keys, kManevra);
  return keys;
}

}  // namespace

std::span<const CatalogueKey> SettingsCatalogue() {
  static const std::vector<CatalogueKey> keys = Build();
  return keys;
}

std::optional<engine::SettingType> CatalogueType(std::string_view name) {
  const auto keys = SettingsCatalogue();
  const auto it =
      std::find_if(keys.begin(), keys.end(), [&](const CatalogueKey& key) { return key.name == name; });
  if (it == keys.end()) return std::nullopt;
  return it->type;
}

}  // namespace game
