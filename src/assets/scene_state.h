// A snapshot of the running scene's hub fields for the automation driver: the run state and the
// craft in the race, the screen shown and the statics in the menu.
#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace game {

nlohmann::json DescribeSceneState();
// A position as the driver writes them: [x, y, z].
nlohmann::json VectorJson(glm::vec3 v);

// The source every sound cue plays on, so tools can tell its stops from other sources'; 0 when no
// sound object exists.
uint64_t SharedCueSourceId();

}  // namespace game
