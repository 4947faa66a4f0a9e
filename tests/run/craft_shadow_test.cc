// The height cue seen as the player sees it: through either camera, on every screen shape the game
// runs on, wherever the craft flies in its box, the cue lies wholly on the screen and at the craft's
// place across the road; and each of its colours stands out from the road it lies on.
#include "run/craft_shadow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "race_helpers.h"
#include "run/tile_object_pooler.h"
#include "services/settings_keys.h"

namespace game {
namespace {

struct Flight {
  const char* name;
  int camera;  // 0 chase, 1 top
  // The chase camera trails at one depth standing still and at another flying fast.
  float speed;
  // The top view sees the road under the craft, so the cue has no reason to leave it.
  bool underTheCraft;
};

struct Screen {
  const char* name;
  glm::vec2 size;
};

// Desktop windows from 4:3 and phones held sideways from 16:9 to 21:9.
constexpr Screen kScreens[] = {
    {"16:9", {1280, 720}}, {"19.5:9", {844, 390}}, {"21:9", {1400, 600}}, {"4:3", {1024, 768}}};

class CraftShadowViewTest : public testing_support::RaceFlightTest,
                            public ::testing::WithParamInterface<Flight> {
 protected:
  const CraftShadow& Cue() { return *scene().Find("CraftShadow")->GetComponent<CraftShadow>(); }

  // The screens on which a corner of the cue's drawn meshes falls off, with the first such corner.
  std::string OffScreens() {
    std::string off;
    for (const Screen& screen : kScreens)
      if (const auto corner = FirstCornerOff(screen.size))
        off += std::string(screen.name) + " at (" + std::to_string(corner->x) + ", " +
               std::to_string(corner->y) + ") ";
    return off;
  }

  std::optional<glm::vec2> FirstCornerOff(glm::vec2 screen) {
    for (const engine::MeshRenderer* part : engine::MeshRenderersUnder(Cue().transform()))
      for (const engine::MeshVertex& vertex : part->mesh->vertices) {
        const glm::vec3 seen = OnScreen(part->transform().TransformPoint(vertex.position), screen);
        if (seen.z <= 0 || seen.x < 0 || seen.x > screen.x || seen.y < 0 || seen.y > screen.y)
          return glm::vec2(seen);
      }
    return std::nullopt;
  }
};

TEST_P(CraftShadowViewTest, TheCueLiesWhollyOnScreenAtTheCraftsPlaceAcrossTheRoad) {
  const Flight& flight = GetParam();
  StartRace([&flight] {
    Write(kMod.key, 1);
    Write(kCamera.key, flight.camera);
  });
  MakeCraftUntouchable();
  // Cruising, collecting, meeting trucks, the floor and the top of the box; across the whole road.
  for (const float height :
       {TileManager::kCraftHeight, -3.6f, -4.4f, -PlaneController::kMaxY, PlaneController::kMaxY})
    for (const float x : {-PlaneController::kMaxX, -8.0f, 0.0f, 8.0f, PlaneController::kMaxX}) {
      craft().transform().SetPosition({x, height, 0});
      HoldSpeed(flight.speed, 60);  // the chase camera has caught up
      const glm::vec3 cue = Cue().transform().position();
      EXPECT_NEAR(cue.x, x, 1e-3f) << "height " << height;
      if (flight.underTheCraft) {
        const float under =
            craft().gameObject().GetComponent<engine::BoxCollider>()->worldBounds().center().z;
        EXPECT_NEAR(cue.z, under, 1e-3f) << "x " << x << ", height " << height;
      }
      EXPECT_EQ(OffScreens(), "") << "a craft at x " << x << ", height " << height;
    }
}

INSTANTIATE_TEST_SUITE_P(Race, CraftShadowViewTest,
                         ::testing::Values(Flight{"ChaseStill", 0, 0, false},
                                           Flight{"ChaseFast", 0, 40, false}, Flight{"TopStill", 1, 0, true},
                                           Flight{"TopFast", 1, 40, true}),
                         [](const auto& info) { return info.param.name; });

// Relative luminance of a colour given in the display's encoding, as contrast guidelines define it.
float Luminance(glm::vec3 color) {
  auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(color.x) + 0.7152f * linear(color.y) + 0.0722f * linear(color.z);
}

float Contrast(glm::vec3 a, glm::vec3 b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class CraftShadowLookTest : public testing_support::RaceFlightTest {};

// The cue is drawn see-through over the asphalt, so what the player sees is its colour blended with
// the road's; each of the three must clear the contrast asked of a graphic the player has to find at
// a glance.
TEST_F(CraftShadowLookTest, EveryColourOfTheCueStandsOutFromTheRoad) {
  StartRace();
  const engine::GameObject& tile = *TileObjectPooler::Instance->tilePooledObjects.at(0);
  const engine::MeshRenderer* road =
      tile.transform().Find("Road")->gameObject().GetComponent<engine::MeshRenderer>();
  ASSERT_NE(road, nullptr);
  const glm::vec3 asphalt(road->color);
  const CraftShadow& cue = *scene().Find("CraftShadow")->GetComponent<CraftShadow>();
  constexpr float kGraphicContrast = 3;
  for (const auto& [name, color] :
       {std::pair{"cruise", cue.cruiseColor}, {"collect", cue.collectColor}, {"danger", cue.dangerColor}}) {
    const glm::vec3 seen = glm::vec3(color) * color.w + asphalt * (1 - color.w);
    EXPECT_GE(Contrast(seen, asphalt), kGraphicContrast) << name;
  }
}

// Seen from above, a vehicle under the craft would hide a cue left on the road, so the cue lies on
// its roof, as a shadow would; the colour still tells the craft's height above the road.
TEST_F(CraftShadowLookTest, OverAVehicleTheCueLiesOnItsRoof) {
  StartRace([] {
    Write(kMod.key, 1);
    Write(kCamera.key, 1);
  });
  MakeCraftUntouchable();
  StopTheRoad();
  const engine::Transform& cue = scene().Find("CraftShadow")->transform();
  for (size_t copy = 0; copy < VehicleCopies().size(); ++copy) {
    engine::GameObject& vehicle = *VehicleCopies()[copy];
    SCOPED_TRACE(vehicle.name());
    for (engine::GameObject* other : VehicleCopies()) other->SetActive(false);
    craft().transform().SetPosition({0, -2.5f, 0});
    PlaceVehicle(copy, {0, -6.2f, 0}, 1, 0);
    Step();
    const float roof = vehicle.GetComponent<engine::BoxCollider>()->worldBounds().max.y;
    EXPECT_NEAR(cue.position().y, roof, 0.1f);
    // Beside the vehicle, the road again.
    craft().transform().SetPosition({6, -2.5f, 0});
    Step();
    EXPECT_LT(cue.position().y, -6.8f);
  }
}

// A wreck being carried off, or a craft rolling to a stop, has no height to tell.
TEST_F(CraftShadowLookTest, TheCueGoesOnceTheFlightEnds) {
  StartRace();
  const auto drawn = [this] {
    int count = 0;
    for (const engine::MeshRenderer* part :
         engine::MeshRenderersUnder(scene().Find("CraftShadow")->transform()))
      count += part->isActiveAndEnabled();
    return count;
  };
  Step();
  EXPECT_GT(drawn(), 0);
  craft().EndRun(PlaneController::Outcome::Crash);
  Step();
  EXPECT_EQ(drawn(), 0);
}

}  // namespace
}  // namespace game
