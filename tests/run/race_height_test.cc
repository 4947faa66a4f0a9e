#include <gtest/gtest.h>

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

// How high the craft flies decides what it meets: from its start at 0 a short dive collects what lies
// on the road and clears the traffic; only a dive to the trucks' roofs or the floor meets vehicles.
struct HeightCase {
  const char* name;
  float height;
  bool collects;
  bool hitsTruck;
  bool hitsCar;
};

class RaceHeightTest : public RaceFlightTest, public ::testing::WithParamInterface<HeightCase> {
 protected:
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
                         ::testing::Values(HeightCase{"StartingHeight", 0, false, false, false},
                                           HeightCase{"ShortDive", -3.2f, true, false, false},
                                           HeightCase{"TruckRoofs", -4.5f, true, true, false},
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

// A player holding the dive key from the start reaches the collecting height in a fraction of a
// second, at the starting speed and at top speed alike.
TEST_F(RaceHeightTest, AShortDiveFromTheStartReachesTheCollectingHeight) {
  for (float speed : {10.0f, 57.0f}) {
    StartRace([] { Write(kMod.key, 1); });
    MakeCraftUntouchable();
    SetJoystick({0, -1});
    int frames = 0;
    for (; craft().transform().position().y > -3.2f && frames < 600; ++frames) HoldSpeed(speed, 1);
    EXPECT_LT(frames, 30) << "at speed " << speed;
  }
}

}  // namespace
}  // namespace game
