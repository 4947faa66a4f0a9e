#include "run/near_camera_fade.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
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

}  // namespace
}  // namespace game
