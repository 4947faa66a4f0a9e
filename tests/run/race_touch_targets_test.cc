// The race's buttons on a phone held sideways and on a 21:9 phone, in the run, paused and on the
// results: each big enough for a thumb, and none over another.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/ui_system.h"
#include "run/finish_canvas.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"
#include "support/touch_targets.h"

namespace game {
namespace {

struct RaceScreenCase {
  const char* name;
  std::function<void(GameCanvas&)> open;
};

class RaceTouchTargetsTest : public testing_support::RaceTest,
                             public ::testing::WithParamInterface<RaceScreenCase> {};

TEST_P(RaceTouchTargetsTest, EveryButtonIsThumbSizedAndApartFromTheOthers) {
  StartRace([] { Write(kMod.key, 0); });
  GetParam().open(run());
  StepSeconds(0.5f);
  for (const auto& [name, size] :
       {std::pair{"Phone19x9", glm::ivec2(844, 390)}, std::pair{"Phone16x9", glm::ivec2(640, 360)},
        std::pair{"Phone21x9", glm::ivec2(1008, 432)}}) {
    runtime().ui().SetScreenSize(size.x, size.y);
    int checked = 0;
    for (const std::string& fault : testing_support::TouchTargetFaults(scene(), runtime().ui(), checked))
      ADD_FAILURE() << name << ": " << fault;
    EXPECT_GT(checked, 0) << name << ": no button to press";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RaceTouchTargetsTest,
                         ::testing::Values(RaceScreenCase{"Run", [](GameCanvas&) {}},
                                           RaceScreenCase{"Paused", [](GameCanvas& run) { run.PauseMenu(); }},
                                           RaceScreenCase{"Results", [](GameCanvas& run) { run.Finito(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
