#include <gtest/gtest.h>

#include "app/session/control_overlay_driver.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "race_helpers.h"
#include "run/craft_shadow.h"
#include "run/object_pooler.h"
#include "services/settings_keys.h"

namespace game {
namespace {

using testing_support::RaceFlightTest;

// How high the craft flies decides what it meets: at its cruising height of -3 it meets nothing, a
// short dive collects what lies on the road and clears the traffic; only a dive to the trucks' roofs
// or the floor meets vehicles.
struct HeightCase {
  const char* name;
  float height;
  bool collects;
  bool hitsTruck;
  bool hitsCar;
};

class RaceHeightTest : public RaceFlightTest, public ::testing::WithParamInterface<HeightCase> {
 protected:
  // The craft's centre below which it collects, and below which it meets trucks and buses.
  static constexpr float kCollectsBelow = -3.3f;
  static constexpr float kMeetsTrafficBelow = -4.1f;

  // Only what the test lays out is on the road: no traffic, no pickups, no obstacles.
  void ClearTheRoad() {
    for (engine::GameObject* vehicle : VehicleCopies()) vehicle->SetActive(false);
    road().enemyCount = 1000;  // no top-ups
    for (engine::GameObject* pickup : ObjectPooler::Instance->pooledObjects) pickup->SetActive(false);
    for (engine::Component* component : scene().components())
      if (auto* volume = dynamic_cast<engine::BoxCollider*>(component);
          volume && volume->gameObject().CompareTag("Engel"))
        volume->SetEnabled(false);
  }
};

TEST_P(RaceHeightTest, WhatTheCraftMeetsDependsOnItsHeight) {
  const HeightCase& c = GetParam();
  StartRace([] { Write(kMod.key, 1); });
  ClearTheRoad();
  const float x = 1.5f;  // lane 2
  craft().transform().SetPosition({x, c.height, 0});
  engine::GameObject* coin = ObjectPooler::Instance->GetPooledObject("Gold");
  ASSERT_NE(coin, nullptr);
  coin->transform().SetPosition({x, TileManager::kPickupHeight, 6});
  coin->SetActive(true);
  engine::GameObject& car = PlaceVehicle(0, {x, -6.2f, 16}, 2, 0).gameObject();
  engine::GameObject& truck = PlaceVehicle(8, {x, -6.2f, 36}, 2, 0).gameObject();
  ASSERT_EQ(truck.name(), "TruckRed");

  // Until the truck has passed the craft, and before the road recycles what has passed.
  int frames = 0;
  for (; truck.transform().position().z > -5 && frames < 10 * 60; ++frames) HoldSpeed(30, 1);
  ASSERT_LT(frames, 10 * 60) << "the road brought the truck past the craft";
  EXPECT_EQ(run().gold, c.collects ? 1 : 0);
  EXPECT_EQ(car.activeSelf(), !c.hitsCar) << "a car hit leaves the road";
  EXPECT_EQ(truck.activeSelf(), !c.hitsTruck) << "a truck hit leaves the road";
  EXPECT_EQ(run().health, 3 - c.hitsCar - c.hitsTruck);
}

INSTANTIATE_TEST_SUITE_P(Race, RaceHeightTest,
                         ::testing::Values(HeightCase{"CruisingHeight", TileManager::kCraftHeight, false,
                                                      false, false},
                                           HeightCase{"ShortDive", -3.6f, true, false, false},
                                           HeightCase{"TruckRoofs", -4.4f, true, true, false},
                                           HeightCase{"Floor", -5, true, true, true}),
                         [](const auto& info) { return info.param.name; });

// The shadow lies on the road under the craft and tells the same heights apart by its colour, and
// how high by its size.
TEST_P(RaceHeightTest, TheShadowShowsTheHeightBand) {
  const HeightCase& c = GetParam();
  StartRace([] { Write(kMod.key, 1); });
  StopTheRoad();
  craft().transform().SetPosition({-4, c.height, 0});
  Step();
  const CraftShadow& shadow = *scene().Find("CraftShadow")->GetComponent<CraftShadow>();
  const glm::vec3 at = shadow.transform().position();
  EXPECT_NEAR(at.x, -4, 1e-4f);
  EXPECT_LT(at.y, -6.9f) << "on the road";
  const glm::vec4 expected = c.hitsTruck  ? shadow.dangerColor
                             : c.collects ? shadow.collectColor
                                          : shadow.cruiseColor;
  EXPECT_EQ(shadow.shape->color, expected);
  EXPECT_LT(shadow.transform().localScale().x, 1.2f);
}

// The dive key, as the desktop controls push the joystick with it: from cruising height the craft
// reaches the collecting band within a fifth of a second and stays in it long enough for a tap to land there,
// at the starting speed and at top speed alike; held on, it goes down into the traffic.
TEST_F(RaceHeightTest, ATapOfTheDiveKeyLandsInTheCollectingBand) {
  for (float speed : {10.0f, 57.0f}) {
    StartRace([] { Write(kMod.key, 1); });
    MakeCraftUntouchable();
    SetJoystick({0, -app::ControlOverlayDriver::kVerticalShare});
    const auto height = [this] { return craft().transform().position().y; };
    int frames = 0;
    for (; height() > kCollectsBelow && frames < 600; ++frames) HoldSpeed(speed, 1);
    EXPECT_LT(frames, 12) << "into the band within a fifth of a second, at speed " << speed;
    int inBand = 0;
    for (; height() > kMeetsTrafficBelow && inBand < 600; ++inBand) HoldSpeed(speed, 1);
    EXPECT_GE(inBand, 10) << "a sixth of a second or more in the band, at speed " << speed;
    EXPECT_LT(inBand, 60) << "and below it within a second, at speed " << speed;
  }
}

}  // namespace
}  // namespace game
