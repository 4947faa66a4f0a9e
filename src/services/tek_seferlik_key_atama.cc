/*
 * Converts and seeds upgrade levels behind a marker key that stops a second run. If a money key
 * exists, old levels are rescaled and owned aircraft marked. Seeding follows, since a fresh 4
 * rescaled would shrink to 1.
 */
#include "services/tek_seferlik_key_atama.h"

#include <algorithm>
#include <cmath>

#include "services/settings_keys.h"

namespace game {
namespace {

constexpr float kLegacyScale = 10;

template <std::size_t PrefixSize>
void RescaleLegacyLevel(const KeyFamily<float, PrefixSize>& family, int aircraft) {
  const FloatKey key = family[aircraft];
  // An absent key stays absent, so seeding can still fill it.
  if (!Has(key)) return;
  // Rounds up: 45 becomes 5, 40 becomes 4. Repeating it would turn that 5 into 1.
  Write(key, std::ceil(Read(key, 0.0f) / kLegacyScale));
}

template <std::size_t PrefixSize>
void SeedIfAbsent(const KeyFamily<float, PrefixSize>& family, const PerAircraft<float>& levels) {
  for (int aircraft = 0; aircraft < kAircraftCount; ++aircraft) {
    if (!Has(family[aircraft])) Write(family[aircraft], levels[aircraft]);
  }
}

}  // namespace

void TekSeferlikKeyAtama() {
  if (Has(kMoney)) {
    for (int aircraft = 0; aircraft < kAircraftCount; ++aircraft) {
      RescaleLegacyLevel(kEngine, aircraft);
      RescaleLegacyLevel(kManevra, aircraft);
    }
    // A saved number beyond the last aircraft owns them all, not keys that no aircraft reads.
    const int myCar = ReadMyCar();
    if (myCar >= 1) {
      for (int aircraft = 0; aircraft <= myCar; ++aircraft) Write(kCar[aircraft], 1);
    }
  }
  SeedIfAbsent(kEngine, kEngineFirstStartLevels);
  for (int aircraft = 0; aircraft < kAircraftCount; ++aircraft) {
    // Unlike the engine and manevra levels, brake levels are overwritten even when already saved.
    Write(kBrake[aircraft], kBrakeFirstStartLevels[aircraft]);
  }
  SeedIfAbsent(kManevra, kManevraFirstStartLevels);
}

void RunFirstStartKeyAssignment() {
  if (Has(kTekSefer)) return;
  Write(kTekSefer, kTekSeferDone);
  TekSeferlikKeyAtama();
}

}  // namespace game
