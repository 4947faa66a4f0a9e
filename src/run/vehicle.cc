/*
 * Drives a vehicle by flags: trigger contacts choose slowing or overtaking, and the next unpaused
 * physics step carries it out. DefineMove must run first, since it sets the speed and the lane
 * that Solla relies on.
 */
#include "run/vehicle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/tile_manager.h"
#include "services/scene_names.h"

namespace game {

void Vehicle::DefineMove(bool tersDuz, int _serit) {
  // With speedConstant 2 and zorluk 1 the base is 3: oncoming traffic gets -5 to -9, the rest 13
  // to 17.
  const float base = speedConstant + static_cast<float>(GameCanvas::Instance->zorluk);
  serit = _serit;
  if (tersDuz && GameCanvas::Instance->isHasTers) {
    transform().Rotate({0, 180, 0});
    speed = -engine::Random::Range(base + 2, base + 6);
    return;
  }
  speed = engine::Random::Range(base + 10, base + 14);
}

void Vehicle::OnPhysicsStep() {
  if (GameCanvas::Instance->isPaused) return;
  const float step = engine::Time::deltaTime();
  // Applied once; the lower speed then stays until another slowdown or the next DefineMove.
  if (isYavasla) {
    speed = slowSpeed;
    isYavasla = false;
  }
  glm::vec3 position = transform().position();
  if (isSolla) {
    // Closes a share of the remaining gap, so the drift eases out: from 4.5 to 2.0 with a step of
    // 0.02, the first move is 0.06.
    position.x += (targetX - position.x) * std::clamp(step * 1.2f, 0.0f, 1.0f);
    if (std::abs(position.x - targetX) < 0.05f) isSolla = false;
  }
  // The target lies a tenth of speed ahead and step * 5 of that is covered, so the vehicle moves
  // at half its speed value per second.
  destination = position + glm::vec3(0, 0, 1) * speed * 0.1f;
  transform().SetPosition(position + (destination - position) * std::clamp(step * 5, 0.0f, 1.0f));
}

void Vehicle::OnTriggerEnter(engine::BoxCollider& other) {
  if (other.gameObject().CompareTag(tags::kTakip)) {
    const engine::Transform* zoneParent = other.transform().parent();
    const Vehicle* leader = zoneParent ? zoneParent->gameObject().GetComponent<Vehicle>() : nullptr;
    // Stored before the draw, because Solla may also choose to slow down.
    slowSpeed = leader ? leader->speed : kFallbackLeaderSpeed;
    if (engine::Random::Range(0, 3) != 0) {
      engine::Log::Info(engine::ShortText("yavasliyom").AppendFloat(slowSpeed));
      isYavasla = true;
    } else {
      Solla();
    }
  }
  if (other.gameObject().CompareTag(tags::kEnemy)) {
    // The wreck rides the car it crashed into; a car that left the road would take the craft with it
    // and the run would never reach its results.
    if (PlaneController::Instance && PlaneController::Instance->transform().IsChildOf(transform())) return;
    gameObject().SetActive(false);
    // Makes room under the limit SpawnEnemy checks at the next recycled tile.
    --TileManager::Instance->enemyCount;
  }
}

void Vehicle::Solla() {
  switch (serit) {
    case 1:
      targetX = 2.0f;
      isSolla = true;
      break;
    case 2:
      // With oncoming traffic enabled, the lane to the left runs the other way, so the vehicle
      // slows instead.
      if (GameCanvas::Instance->isHasTers) {
        isYavasla = true;
      } else {
        targetX = -2.0f;
        isSolla = true;
      }
      break;
    case 3:
      targetX = -4.0f;
      isSolla = true;
      break;
    case 4:
      isYavasla = true;
      break;
    default:
      break;
  }
}

}  // namespace game
