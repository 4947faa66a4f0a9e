// The height cue seen as the player sees it: through either camera, on every screen shape the game
// runs on, wherever the craft flies in its box, the cue lies wholly on the screen and at the craft's
// place across the road.
#include "run/craft_shadow.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "platform/core/scene.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "race_helpers.h"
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

}  // namespace
}  // namespace game
