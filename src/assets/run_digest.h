// The state a run leaves behind (the craft, the run's hub, the traffic, the pools and the stored
// progress), exact to the last bit of every float, and one number folded from it. A replay checks
// that it ends where the recorded session ended, and the determinism test that a seeded run still
// ends as it did.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace game {

// The scene's hub fields, and in the race the placements of the craft, the camera, the road, every
// vehicle, pickup and tile; the stored progress keys in every scene.
nlohmann::json RunEndState();
// RunEndState() folded into one number.
uint64_t RunDigest();
// FNV-1a: small, and the same on every machine.
uint64_t Fnv1a(std::string_view text);

}  // namespace game
