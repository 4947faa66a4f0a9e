// One picture of one screen of the game, drawn by the game's own window as `--screenshot` draws it:
// the screen is reached headless first (menus opened, a run flown, a hit or a crash staged), then
// the window draws a few frames of it and writes the last. scripts/contact-sheet runs it for every
// screen under a virtual display and lays the pictures out on one sheet.
//   contact_sheet SCREEN FILE.png [WIDTHxHEIGHT]      contact_sheet --list
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/app_options.h"
#include "app/window/window_loop.h"
#include "menu/car_menu.h"
#include "menu/menu_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "run/enemy_object_pooler.h"
#include "run/finish_canvas.h"
#include "run/first_run_hints.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/tile_manager.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"
#include "support/headless_game.h"

namespace {

using Stage = std::function<void(bench::HeadlessGame&)>;

void Seconds(bench::HeadlessGame& game, float seconds) {
  game.Frames(static_cast<int>(seconds * 60));
}

void Menu(bench::HeadlessGame& game, bool fromRun) {
  game::MenuController::isOyundan() = fromRun;
  game.LoadAndRunFirstFrame(game::kMenuScene);
  Seconds(game, 1);
}

// A run a player has been flying for a few seconds at full throttle, the keys help already seen.
void Race(bench::HeadlessGame& game, int mode, int camera) {
  game::Write(game::kHelpShown.key, 1);
  game::Write(game::kMod.key, mode);
  game::Write(game::kCamera.key, camera);
  game.LoadAndRunFirstFrame(game::kRaceScene);
  game.SetThrottle(1);
  Seconds(game, 3);
}

// A car put just ahead of the craft, at its height, so the next steps fly into it.
void MeetACar(bench::HeadlessGame& game) {
  game::PlaneController& craft = *game::PlaneController::Instance;
  craft.transform().SetPosition({1.5f, -5, 0});
  Seconds(game, 0.3f);
  engine::GameObject& car = *game::EnemyObjectPooler::Instance->enemyPooledObjects.at(0);
  car.transform().SetPosition({1.5f, -6.2f, 4});
  car.SetActive(true);
}

// A short dive into the height that collects what lies on the road, above the traffic's roofs.
void Dive(bench::HeadlessGame& game) {
  game::PlaneController& craft = *game::PlaneController::Instance;
  const glm::vec3 at = craft.transform().position();
  craft.transform().SetPosition({at.x, -3.6f, at.z});
  Seconds(game, 0.5f);
}

// The craft out over the road's right-hand edge, where the controls lie nearest its height cue.
void ToTheRoadsEdge(bench::HeadlessGame& game) {
  game::PlaneController& craft = *game::PlaneController::Instance;
  const glm::vec3 at = craft.transform().position();
  craft.transform().SetPosition({10, at.y, at.z});
  Seconds(game, 0.2f);
}

// Above everything on the road, so no coin is taken and the first run's height hint comes up.
void FlyHighForAWhile(bench::HeadlessGame& game) {
  game::PlaneController& craft = *game::PlaneController::Instance;
  craft.transform().SetPosition({0, 0, craft.transform().position().z});
  Seconds(game, game::FirstRunHints::kNoCoinSeconds + 1);
}

// The craft held at one spot of its box for a second, so the chase camera has caught up with it.
void FlyAt(bench::HeadlessGame& game, glm::vec3 at) {
  game::PlaneController::Instance->transform().SetPosition(at);
  Seconds(game, 1);
}

Stage FlyingAt(glm::vec3 at) {
  return [at](bench::HeadlessGame& game) { FlyAt(game, at); };
}

// The first truck of the pool, switched on at a world spot.
void PutATruck(glm::vec3 at) {
  for (engine::GameObject* vehicle : game::EnemyObjectPooler::Instance->enemyPooledObjects)
    if (vehicle->name().starts_with("Truck")) {
      vehicle->transform().SetPosition(at);
      vehicle->SetActive(true);
      return;
    }
}

// A truck in the lane beside the craft's, its back end already past the craft and nearing the chase
// camera: the moment it would cover the bottom of the view.
void PassATruck(bench::HeadlessGame& game) {
  FlyAt(game, {1.5f, game::TileManager::kCraftHeight, 0});
  PutATruck({4.5f, -6.2f, 6});
  game.Frames(3);
}

// A truck in the craft's own lane, a little ahead and under it, where the craft stands between it and
// the chase camera.
void TruckAhead(bench::HeadlessGame& game) {
  FlyAt(game, {1.5f, game::TileManager::kCraftHeight, 0});
  PutATruck({1.5f, -6.2f, 20});
  game.Frames(2);
}

// A truck right under the craft, in its lane: from the top camera's height the craft stands in front
// of it, and must still read as above it.
void TruckUnder(bench::HeadlessGame& game) {
  FlyAt(game, {1.5f, game::TileManager::kCraftHeight, 0});
  PutATruck({1.5f, -6.2f, 3});
  game.Frames(2);
}

// The nitro held as a thumb holds its button, for half a second of flame.
void HoldNitro(bench::HeadlessGame& game) {
  game.scene().Find(game::objects::kNosDown)->GetComponent<engine::Button>()->onPress();
  Seconds(game, 0.5f);
}

// The last heart lost to a car, and the frames until the craft is down.
void CrashIntoACar(bench::HeadlessGame& game) {
  game::GameCanvas::Instance->health = 1;
  MeetACar(game);
  for (int frame = 0; frame < 60 && !game::PlaneController::Instance->isCrash; ++frame) game.Frame();
}

// The frames until the run's results are up, and a second of them.
void UntilTheResults(bench::HeadlessGame& game) {
  for (int frame = 0; frame < 20 * 60 && !game::FinishCanvas::Instance; ++frame) game.Frame();
  Seconds(game, 1);
}

// A run in the mode and camera, as Race flies it, then what the screen stages on it.
Stage RaceThen(int mode, int camera, Stage then = {}) {
  return [=](bench::HeadlessGame& game) {
    Race(game, mode, camera);
    if (then) then(game);
  };
}

// A phone held sideways is far wider than the desktop window, which shows the craft smaller.
enum class Windows { kDesktop, kPhone, kBoth };

struct Screen {
  std::string_view name;
  Stage stage;
  // kBoth draws the screen at the desktop's size under its name and at the phone's under name-phone.
  Windows windows = Windows::kDesktop;
};

constexpr glm::ivec2 kDesktopWindow{1280, 720};
constexpr glm::ivec2 kPhoneWindow{844, 390};

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens{
      {"menu", [](bench::HeadlessGame& game) { Menu(game, false); }},
      {"settings",
       [](bench::HeadlessGame& game) {
         Menu(game, false);
         game::MenuController::Instance->Settings();
         Seconds(game, 0.5f);
       }},
      {"quit",
       [](bench::HeadlessGame& game) {
         Menu(game, false);
         game.runtime().input().SetKey(engine::Key::Escape, true);
         Seconds(game, 0.3f);
       }},
      {"garage", [](bench::HeadlessGame& game) { Menu(game, true); }, Windows::kBoth},
      {"garage-bought",
       [](bench::HeadlessGame& game) {
         game::Write(game::kMoney.key, 9000);
         Menu(game, true);
         game::CarMenu::Instance->NextCar();
         game.Frame();
         game::CarMenu::Instance->BuyCar();
         Seconds(game, 0.2f);
       }},
      {"garage-refused",
       [](bench::HeadlessGame& game) {
         Menu(game, true);
         game.scene().Find("BuyEngine")->GetComponent<engine::Button>()->onClick();
         Seconds(game, 0.5f);
       }},
      {"mode",
       [](bench::HeadlessGame& game) {
         Menu(game, true);
         game::MenuController::Instance->Play2();
         Seconds(game, 0.5f);
       }},
      {"mission",
       [](bench::HeadlessGame& game) {
         Menu(game, true);
         game::MenuController::Instance->Play2();
         game.Frame();
         game.scene().Find("CareerBtn")->GetComponent<engine::Button>()->onClick();
         Seconds(game, 0.5f);
       }},
      {"race-chase", RaceThen(0, 0)},
      {"first-run",
       [](bench::HeadlessGame& game) {
         game::Write(game::kHelpShown.key, 1);
         game::Write(game::kMod.key, 0);
         game.LoadAndRunFirstFrame(game::kRaceScene);
         Seconds(game, 5);
       }},
      {"race-nitro", RaceThen(0, 0, HoldNitro), Windows::kBoth},
      {"race-dive-phone", RaceThen(1, 0, Dive), Windows::kPhone},
      {"race-high-left", RaceThen(1, 0, FlyingAt({-8, game::PlaneController::kMaxY, 0}))},
      {"race-high-right-phone", RaceThen(1, 0, FlyingAt({8, game::PlaneController::kMaxY, 0})),
       Windows::kPhone},
      {"race-lowest-phone", RaceThen(1, 0, FlyingAt({0, -game::PlaneController::kMaxY, 0})), Windows::kPhone},
      {"race-pass", RaceThen(1, 0, PassATruck), Windows::kBoth},
      {"race-truck-ahead", RaceThen(1, 0, TruckAhead), Windows::kBoth},
      {"race-top", RaceThen(1, 1)},
      {"race-top-truck-under", RaceThen(1, 1, TruckUnder)},
      {"race-top-phone", RaceThen(1, 1, ToTheRoadsEdge), Windows::kPhone},
      {"coin-hint-phone", RaceThen(1, 0, FlyHighForAWhile), Windows::kPhone},
      {"race-top-nitro", RaceThen(1, 1, HoldNitro)},
      {"pause", RaceThen(0, 0,
                         [](bench::HeadlessGame& game) {
                           game::GameCanvas::Instance->PauseMenu();
                           Seconds(game, 0.5f);
                         })},
      {"hit", RaceThen(1, 0,
                       [](bench::HeadlessGame& game) {
                         MeetACar(game);
                         const int health = game::GameCanvas::Instance->health;
                         for (int frame = 0; frame < 60 && game::GameCanvas::Instance->health == health;
                              ++frame)
                           game.Frame();
                         Seconds(game, 0.15f);
                       })},
      {"crash", RaceThen(1, 0,
                         [](bench::HeadlessGame& game) {
                           CrashIntoACar(game);
                           Seconds(game, 0.3f);
                         })},
      {"results", RaceThen(0, 0,
                           [](bench::HeadlessGame& game) {
                             game::GameCanvas::Instance->kalanTime = 0.5f;
                             UntilTheResults(game);
                           })},
      {"results-endless", RaceThen(1, 0,
                                   [](bench::HeadlessGame& game) {
                                     CrashIntoACar(game);
                                     UntilTheResults(game);
                                   })},
  };
  return screens;
}

// One picture the sheet has: a screen at one window size, under its own name.
struct Shot {
  std::string name;
  const Screen* screen;
  glm::ivec2 window;
};

std::vector<Shot> Shots() {
  std::vector<Shot> shots;
  for (const Screen& screen : Screens()) {
    const std::string name(screen.name);
    if (screen.windows == Windows::kPhone) {
      shots.push_back({name, &screen, kPhoneWindow});
      continue;
    }
    shots.push_back({name, &screen, kDesktopWindow});
    if (screen.windows == Windows::kBoth) shots.push_back({name + "-phone", &screen, kPhoneWindow});
  }
  return shots;
}

int Shoot(const Screen& screen, const std::string& file, glm::ivec2 window) {
  bench::HeadlessGame game;
  screen.stage(game);
  app::AppOptions options;
  options.screenshot = file;
  options.frames = 3;
  options.fixedFrameTime = true;
  options.windowSize = window;
  const auto loop = app::WindowLoop::Open(options);
  if (!loop) return 1;
  return loop->Run(game.runtime());
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--list") {
    for (const Shot& shot : Shots()) std::printf("%s\n", shot.name.c_str());
    return 0;
  }
  glm::ivec2 window{0, 0};
  const bool sized = args.size() == 3 && std::sscanf(args[2].c_str(), "%dx%d", &window.x, &window.y) == 2 &&
                     window.x > 0 && window.y > 0;
  if (args.size() == 2 || sized)
    for (const Shot& shot : Shots())
      if (shot.name == args[0]) return Shoot(*shot.screen, args[1], sized ? window : shot.window);
  std::fprintf(
      stderr,
      "usage: contact_sheet SCREEN FILE.png [WIDTHxHEIGHT], or contact_sheet --list for the screens\n");
  return 2;
}
