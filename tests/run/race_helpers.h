// Small moves the race tests share: hold the craft still or out of reach, hold the nitro button, and
// put traffic exactly where a test needs it.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"
#include "run/enemy_object_pooler.h"
#include "run/vehicle.h"
#include "support/race_fixture.h"

namespace testing_support {

class RaceFlightTest : public RaceTest {
 protected:
  using RaceTest::RaceTest;

  // Above the road blocks and below the gantry beams, so a long flight meets nothing.
  void FlyAtSafeHeight() { craft().transform().SetPosition({0, 0, 0}); }

  // Switches the craft's volume off, so nothing the road brings can touch it wherever it flies.
  void MakeCraftUntouchable() { craft().gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false); }

  // Speed 0 with the throttle released stays 0: the road, and so every spawn, stands still while
  // the traffic keeps driving.
  void StopTheRoad() {
    SetThrottle(0);
    craft().throttle = 0;
    craft().speed = 0;
  }

  // Holds the craft's speed for whole frames, as the HUD sees it. The craft accelerates before the
  // HUD reads its speed, so for those frames its engine has no pull either way.
  void HoldSpeed(float speed, int frames) {
    const engine::Curve pull = craft().hizaBagliIvme;
    craft().hizaBagliIvme.Clear();
    craft().speed = speed;
    Step(frames);
    craft().hizaBagliIvme = pull;
  }

  // The camera the player sees the run through, and where a point of the world shows through it on a
  // screen of this size, in pixels from the top-left corner; z is its depth in front of the camera.
  static const engine::Camera& ViewCamera() { return *engine::Camera::Current(); }
  static glm::vec3 OnScreen(glm::vec3 point, glm::vec2 screen) {
    return ViewCamera().WorldToScreenPoint(point, screen);
  }

  void PressNitro() { NitroPointer(true); }
  void ReleaseNitro() { NitroPointer(false); }

  std::vector<engine::GameObject*>& VehicleCopies() {
    return game::EnemyObjectPooler::Instance->enemyPooledObjects;
  }

  std::vector<engine::GameObject*> ActiveVehicles() {
    std::vector<engine::GameObject*> active;
    for (engine::GameObject* vehicle : VehicleCopies())
      if (vehicle->activeInHierarchy()) active.push_back(vehicle);
    return active;
  }

  // A pooled vehicle placed in world space and switched on, driving at the given speed.
  game::Vehicle& PlaceVehicle(size_t copy, glm::vec3 position, int serit, float speed) {
    engine::GameObject& object = *VehicleCopies().at(copy);
    object.transform().SetPosition(position);
    object.SetActive(true);
    auto& vehicle = *object.GetComponent<game::Vehicle>();
    vehicle.serit = serit;
    vehicle.speed = speed;
    return vehicle;
  }

 private:
  void NitroPointer(bool down) {
    engine::GameObject* button = scene().FindPath("controlCanvas/NosDown");
    ASSERT_NE(button, nullptr);
    const auto center = engine::UiSystem::CenterOf(*button);
    ASSERT_TRUE(center.has_value());
    constexpr engine::UiSystem::PointerId kFinger = 3;
    if (down)
      runtime().ui().PointerDown(kFinger, *center);
    else
      runtime().ui().PointerUp(kFinger, *center);
  }
};

}  // namespace testing_support
