#include "run/near_camera_fade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "race_helpers.h"
#include "services/settings_keys.h"
#include "support/headless_fixture.h"

namespace game {
namespace {

class NearCameraFadeTest : public testing_support::HeadlessTest {};

// A vehicle is whole ahead of the camera, fades as its back end comes up to it and is not drawn once
// its back end is at the camera or behind it; it comes back whole when it is ahead again.
TEST_F(NearCameraFadeTest, AVehicleFadesAsItsBackEndReachesTheCamera) {
  scene().CreateObject("Camera").AddComponent<engine::Camera>();
  engine::GameObject& vehicle = scene().CreateObject("Vehicle");
  engine::GameObject& body = scene().CreateObject("Body", &vehicle.transform());
  auto& model = body.AddComponent<engine::MeshRenderer>();
  model.color = {1, 0, 0, 1};
  auto& fade = vehicle.AddComponent<NearCameraFade>();
  fade.halfLength = 2;
  fade.fadeFrom = 3;
  fade.fadeTo = 1;
  struct Case {
    float z;  // the vehicle's middle, ahead of the camera
    float alpha;
    bool drawn;
  };
  for (const Case c : {Case{10, 1, true}, Case{5, 1, true}, Case{4, 0.5f, true}, Case{3, 0, false},
                       Case{-4, 0, false}, Case{20, 1, true}}) {
    vehicle.transform().SetPosition({0, 0, c.z});
    Step();
    EXPECT_FLOAT_EQ(model.color.w, c.alpha) << c.z;
    EXPECT_EQ(model.enabled(), c.drawn) << c.z;
    EXPECT_EQ(model.color.x, 1) << "only the alpha changes";
  }
}

// Whether the straight line from `from` to `to` passes through the box before it gets to `to`.
bool Blocks(const engine::Bounds& box, glm::vec3 from, glm::vec3 to) {
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float step = to[axis] - from[axis];
    if (std::abs(step) < 1e-6f) {
      if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
      continue;
    }
    float near = (box.min[axis] - from[axis]) / step, far = (box.max[axis] - from[axis]) / step;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  return enter < leave && enter < 0.999f;
}

class NearCameraFadeRaceTest : public testing_support::RaceFlightTest {
 protected:
  // A drawn vehicle hiding this much of the screen hides the road the player steers by.
  static constexpr float kMostOfTheView = 0.15f;

  static float Opacity(const engine::GameObject& vehicle) {
    float most = 0;
    for (const engine::MeshRenderer* part : engine::MeshRenderersUnder(vehicle.transform()))
      if (part->enabled()) most = std::max(most, part->color.w);
    return most;
  }

  // The share of a phone's screen the box's outline on it covers; all of it once the box reaches
  // behind the camera.
  static float ScreenShare(const engine::Bounds& box) {
    const glm::vec2 screen{844, 390};
    glm::vec2 low = screen, high{0, 0};
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 seen = OnScreen(box.Corner(corner), screen);
      if (seen.z <= 0) return 1;
      low = glm::min(low, glm::clamp(glm::vec2(seen), glm::vec2(0), screen));
      high = glm::max(high, glm::clamp(glm::vec2(seen), glm::vec2(0), screen));
    }
    const glm::vec2 size = glm::max(high - low, glm::vec2(0));
    return size.x * size.y / (screen.x * screen.y);
  }

  // The first frame the vehicle is drawn over much of the view, or a drawn part of it stands between
  // the chase camera and a corner of the craft's model, as a line of sight to that corner tells.
  std::string FirstFrameInTheWay(engine::GameObject& vehicle) {
    const engine::Transform& model = *craft().transform().Find("Model");
    for (int frame = 0; frame < 60; ++frame) {
      HoldSpeed(40, 1);
      // Not std::ranges: the web build's library lacks its algorithms.
      const auto parts = engine::MeshRenderersUnder(vehicle.transform());
      const bool drawn = std::any_of(parts.begin(), parts.end(),
                                     [](const engine::MeshRenderer* part) { return part->enabled(); });
      if (!drawn) continue;
      const engine::Bounds body = vehicle.GetComponent<engine::BoxCollider>()->worldBounds();
      // A see-through vehicle hides the road behind it only as much as it is opaque.
      const float hidden = ScreenShare(body) * Opacity(vehicle);
      if (hidden > kMostOfTheView)
        return "frame " + std::to_string(frame) + ": it hides " + std::to_string(hidden) + " of the view";
      const glm::vec3 eye = ViewCamera().transform().position();
      for (const engine::MeshRenderer* part : engine::MeshRenderersUnder(model))
        for (const engine::MeshVertex& vertex : part->mesh->vertices)
          if (Blocks(body, eye, part->transform().TransformPoint(vertex.position)))
            return "frame " + std::to_string(frame) + ", vehicle at z " +
                   std::to_string(vehicle.transform().position().z);
    }
    return "";
  }
};

// Trucks slide back past the craft as the craft flies on: in its lane under it and in the lanes
// beside it, with the craft cruising and diving to collect just above their roofs. None is ever drawn
// over the craft or over much of the view.
TEST_F(NearCameraFadeRaceTest, APassingTruckIsNeverDrawnOverTheCraftOrMostOfTheView) {
  StartRace([] {
    Write(kMod.key, 1);
    Write(kCamera.key, 0);
  });
  MakeCraftUntouchable();
  size_t truck = 0;
  while (!VehicleCopies().at(truck)->name().starts_with("Truck")) ++truck;
  struct Pass {
    float height;
    float lane;  // the truck's, from the craft's
  };
  // Low beside a truck the craft's wing reaches under the line from the camera to its top.
  for (const auto [height, lane] : {Pass{TileManager::kCraftHeight, -3}, Pass{TileManager::kCraftHeight, 0},
                                    Pass{TileManager::kCraftHeight, 3}, Pass{-3.6f, 0}, Pass{-3.6f, 3},
                                    Pass{-PlaneController::kMaxY, -3}, Pass{-PlaneController::kMaxY, 3}}) {
    craft().transform().SetPosition({1.5f, height, 0});
    HoldSpeed(40, 60);  // the chase camera has caught up
    engine::GameObject& vehicle = PlaceVehicle(truck, {1.5f + lane, -6.2f, 18}, 2, 0).gameObject();
    EXPECT_EQ(FirstFrameInTheWay(vehicle), "") << "height " << height << ", lane " << lane;
    vehicle.SetActive(false);
  }
}

}  // namespace
}  // namespace game
