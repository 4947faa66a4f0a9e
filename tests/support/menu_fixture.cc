/*
 * Puts a test into the menu scene by setting the entry state, loading the scene and stepping one
 * frame; the other helpers then read its objects and what the application recorded.
 */
#include "support/menu_fixture.h"

#include <gtest/gtest.h>

#include "assets/scenes.h"
#include "menu/mod_ekran.h"
#include "platform/core/log.h"
#include "platform/system/recording_url_opener.h"
#include "services/settings_keys.h"

namespace testing_support {

void MenuTest::EnterMenu(bool fromRun, const std::function<void()>& prepare) {
  game::RegisterScenes(scene());
  // Set before the load, like whatever `prepare` writes, so the scene's objects find both in place
  // when created.
  game::MenuController::isOyundan() = fromRun;
  if (prepare) prepare();
  ASSERT_TRUE(scene().LoadNow("MainMenu"));
  Step();
  ASSERT_NE(game::MenuController::Instance, nullptr);
}

void MenuTest::OpenEveryScreen() {
  EnterMenu(true, [] { game::Write(game::kRate.key, 4); });  // the next start press asks for a rating
  menu().Play2();
  Step();
  scene().FindPath("MenuCanvas/modEkran")->GetComponent<game::ModEkran>()->OneWayBtn();
  Step();
}

bool MenuTest::Shown(std::string_view path) {
  const engine::GameObject* object = scene().FindPath(path);
  EXPECT_NE(object, nullptr) << path;
  return object && object->activeInHierarchy();
}

std::vector<std::string> MenuTest::TakeUrls() {
  // The cast to a reference throws std::bad_cast if the application holds another kind of opener.
  return dynamic_cast<engine::RecordingUrlOpener&>(runtime().application().urlOpener()).TakeUrls();
}

MenuTest::BannerCalls MenuTest::TakeBannerCalls() {
  BannerCalls calls;
  for (const engine::LogLine& line : engine::Log::TakeCaptured()) {
    // Whole lines are compared, so rewording either log message leaves its count at zero.
    calls.requested += line.text == "Loading banner ad." ? 1 : 0;
    calls.destroyed += line.text == "Destroying banner ad." ? 1 : 0;
  }
  return calls;
}

}  // namespace testing_support
