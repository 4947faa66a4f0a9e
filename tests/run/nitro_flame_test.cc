// The craft's own effects seen from the run's cameras: the nitro's flame must read as streaming from
// the exhaust, and the smoke a hit leaves it trailing as smoke, without either hiding the craft.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtx/component_wise.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "platform/core/game_object.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "race_helpers.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/plane_trigger.h"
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

  // The view's aircraft at full throttle above everything, seen through the view's camera.
  const engine::Camera& FlyInView(View view) {
    StartRace([view] {
      Write(kMod.key, 1);
      Write(kYarisanCar.key, view.aircraft);
      Write(kCamera.key, view.camera);
    });
    FlyAtSafeHeight();
    MakeCraftUntouchable();
    SetThrottle(1);
    Step(120);
    return view.camera == 0 ? *run().headCamera : *run().topCamera;
  }
};

TEST_P(NitroFlameTest, EveryPuffLooksSmallerThanTheCraftBehindIt) {
  const engine::Camera& camera = FlyInView(GetParam());
  PressNitro();
  Step(45);  // the chase camera has closed in to its nitro offset by now
  ASSERT_TRUE(run().isNos);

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

// After a hit the craft trails smoke for a few seconds and flies on, so the chase camera looks through
// it: a puff that lies over the craft on the screen is smaller than the craft and thin enough to see it
// by. Puffs within their own size of the lens are left out: the renderer fades those away.
TEST_P(NitroFlameTest, TheSmokeOfAHitLeavesTheCraftInSight) {
  const engine::Camera& camera = FlyInView(GetParam());
  craft().gameObject().GetComponent<PlaneTrigger>()->dumanObje->SetActive(true);
  Step(90);

  const engine::Transform& eye = camera.transform();
  const glm::vec2 screen{1920, 1080};
  engine::GameObject& craftObject = craft().gameObject();
  const glm::vec3 craftAt = craftObject.transform().position();
  const float craftDepth = glm::dot(craftAt - eye.position(), eye.forward());
  const float craftLooks =
      ShareOfScreen(camera, craftAt, glm::compMax(craftObject.GetComponent<engine::BoxCollider>()->size));
  const glm::vec2 craftOnScreen = glm::vec2(camera.WorldToScreenPoint(craftAt, screen));
  int puffs = 0;
  for (const engine::ParticleSystem* system : engine::ParticleSystem::All())
    for (const engine::ParticleSystem::Particle& puff : system->particles()) {
      const float alpha = engine::ParticleSystem::ColorAt(puff).w,
                  size = engine::ParticleSystem::SizeAt(puff);
      // Smoke takes the light; the glowing exhaust and flame are the test above's business.
      if (puff.look.chunk || puff.look.unlit || alpha < 0.05f) continue;
      ++puffs;
      const glm::vec3 at = system->transform().TransformPoint(puff.position);
      const float depth = glm::dot(at - eye.position(), eye.forward());
      if (depth - size < 0.5f || depth > craftDepth) continue;
      const float looks = ShareOfScreen(camera, at, 2 * size);
      const glm::vec2 onScreen = glm::vec2(camera.WorldToScreenPoint(at, screen));
      if (glm::distance(onScreen, craftOnScreen) > (looks + craftLooks) / 2 * screen.y) continue;
      EXPECT_LT(looks, craftLooks) << "a puff over the craft is bigger than the craft";
      EXPECT_LE(alpha, 0.4f) << "a puff over the craft hides it";
    }
  EXPECT_GT(puffs, 10) << "the hit still shows";
}

INSTANTIATE_TEST_SUITE_P(Race, NitroFlameTest,
                         ::testing::Values(View{0, 0}, View{0, 1}, View{2, 0}, View{4, 0}, View{4, 1}),
                         [](const auto& info) {
                           return "Aircraft" + std::to_string(info.param.aircraft) +
                                  (info.param.camera == 0 ? "Chase" : "Top");
                         });

}  // namespace
}  // namespace game
