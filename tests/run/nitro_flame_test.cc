// The nitro's flame seen from the run's cameras: it must read as streaming from the exhaust without
// hiding the craft it comes out of.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "platform/core/game_object.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "race_helpers.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "services/settings_keys.h"

namespace game {
namespace {

struct View {
  int aircraft;
  int camera;  // 0 chase, 1 top
};

class NitroFlameTest : public testing_support::RaceFlightTest, public ::testing::WithParamInterface<View> {
 protected:
  // How tall a thing of this size looks from the camera, as a share of the screen's height.
  static float ShareOfScreen(const engine::Camera& camera, glm::vec3 at, float size) {
    const engine::Transform& eye = camera.transform();
    const float depth = glm::dot(at - eye.position(), eye.forward());
    return size / (depth * 2 * std::tan(glm::radians(camera.fieldOfView) / 2));
  }
};

TEST_P(NitroFlameTest, EveryPuffLooksSmallerThanTheCraftBehindIt) {
  const View view = GetParam();
  StartRace([view] {
    Write(kMod.key, 1);
    Write(kYarisanCar.key, view.aircraft);
    Write(kCamera.key, view.camera);
  });
  FlyAtSafeHeight();
  MakeCraftUntouchable();
  SetThrottle(1);
  Step(120);
  PressNitro();
  Step(45);  // the chase camera has closed in to its nitro offset by now
  ASSERT_TRUE(run().isNos);

  const engine::Camera& camera = view.camera == 0 ? *run().headCamera : *run().topCamera;
  engine::GameObject& craftObject = craft().gameObject();
  const float craftLooks = ShareOfScreen(camera, craftObject.transform().position(),
                                         craftObject.GetComponent<engine::BoxCollider>()->size.y);
  const engine::ParticleSystem* carried = nullptr;
  for (const engine::ParticleSystem* system : engine::ParticleSystem::All())
    if (system->transform().parent() == &craftObject.transform()) carried = system;
  ASSERT_NE(carried, nullptr) << "the craft carries the system its exhaust and nitro throw into";
  const engine::ParticleSystem& flame = *carried;
  ASSERT_FALSE(flame.particles().empty());
  for (const engine::ParticleSystem::Particle& puff : flame.particles()) {
    if (engine::ParticleSystem::ColorAt(puff).w < 0.05f) continue;
    const glm::vec3 at = flame.transform().TransformPoint(puff.position);
    EXPECT_LT(ShareOfScreen(camera, at, 2 * engine::ParticleSystem::SizeAt(puff)), craftLooks)
        << "a puff at depth " << glm::dot(at - camera.transform().position(), camera.transform().forward())
        << " covers more of the screen than the craft's body";
  }
}

INSTANTIATE_TEST_SUITE_P(Race, NitroFlameTest,
                         ::testing::Values(View{0, 0}, View{0, 1}, View{2, 0}, View{4, 0}, View{4, 1}),
                         [](const auto& info) {
                           return "Aircraft" + std::to_string(info.param.aircraft) +
                                  (info.param.camera == 0 ? "Chase" : "Top");
                         });

}  // namespace
}  // namespace game
