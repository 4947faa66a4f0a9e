// The game in a real window on a virtual X display: the program's own screenshot of the race, and a
// small scene of known shapes drawn through the same window loop, looked at pixel by pixel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/window/window_loop.h"
#include "assets/rate_prompt.h"
#include "assets/scenes.h"
#include "assets/ui_builder.h"
#include "menu/menu_controller.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/stored_png.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_joystick.h"
#include "run/enemy_object_pooler.h"
#include "run/finish_canvas.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "services/settings_keys.h"
#include "support/headless_fixture.h"
#include "support/process.h"
#include "support/virtual_display.h"

namespace {

namespace fs = std::filesystem;
namespace ui = game::assets;
using render_testing::StoredPng;

constexpr int kWidth = testing_support::VirtualDisplay::kWidth,
              kHeight = testing_support::VirtualDisplay::kHeight;

float Luminance(const uint8_t* p) {
  return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
}

size_t DistinctColours(const StoredPng& png) {
  std::set<uint32_t> colours;
  for (size_t i = 0; i < png.pixels.size(); i += 4)
    colours.insert(uint32_t{png.pixels[i]} << 16 | uint32_t{png.pixels[i + 1]} << 8 | png.pixels[i + 2]);
  return colours.size();
}

// The widest a stroke of body text comes out, and of a title in the bold title font, in pixels.
constexpr uint32_t kBodyStroke = 6;
constexpr uint32_t kTitleStroke = 16;

// Text is many thin strokes lighter than the ground around them. Counted along rows: a rise in
// brightness followed within a few pixels by a fall. Panels, bars, icons and sky are far wider than
// a stroke and give almost none; a line of text gives hundreds.
int TextStrokes(const StoredPng& png, glm::uvec2 min, glm::uvec2 max, uint32_t widest = kBodyStroke) {
  constexpr float kContrast = 40;
  int strokes = 0;
  for (uint32_t y = min.y; y < max.y; ++y)
    for (uint32_t x = min.x + 1; x + 1 < max.x; ++x) {
      if (Luminance(png.At(x, y)) - Luminance(png.At(x - 1, y)) < kContrast) continue;
      for (uint32_t end = x; end < std::min(x + widest, max.x - 1); ++end)
        if (Luminance(png.At(end, y)) - Luminance(png.At(end + 1, y)) >= kContrast) {
          ++strokes;
          break;
        }
    }
  return strokes;
}

// The drawing test's scene: a camera flying down a road between seeded pillars with a red marker
// ahead of it, and a HUD of a label, a pressed and a resting button and a half-filled gauge.
class Fly : public engine::Component {
 public:
  void OnFrame() override {
    transform().Translate({0, 0, 12 * engine::Time::deltaTime()}, engine::Space::World);
  }
};

const engine::Mesh& Cube() {
  static const engine::Mesh cube = [] {
    engine::Mesh mesh;
    mesh.AddBox({0, 0, 0}, {1, 1, 1});
    return mesh;
  }();
  return cube;
}

void Show(engine::GameObject& object, glm::vec4 color, glm::vec3 scale) {
  object.transform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = &Cube();
  renderer.color = color;
}

// Reference units of the 1920x1080 layout; the 1280x720 window shows them at two thirds.
constexpr engine::Rect kLabelRect{60, 40, 700, 140};
constexpr engine::Rect kPressedRect{1500, 800, 150, 150}, kRestingRect{1700, 800, 150, 150};
constexpr engine::Rect kGaugeRect{100, 500, 300, 300};

engine::GameObject& Placed(const char* name, engine::Transform& parent, engine::Rect rect) {
  return ui::MakePanel(name, parent, {{0, 0}, rect.min(), rect.size(), {0, 0}});
}

void BuildDemo() {
  engine::Scene& scene = engine::Scene::Get();
  engine::GameObject& rig = scene.CreateObject("Rig");
  rig.transform().SetLocalPosition({0, 1.5f, -8});
  rig.AddComponent<Fly>();
  rig.AddComponent<engine::Camera>().backgroundColor = {0.25f, 0.5f, 0.9f, 1};
  engine::GameObject& marker = scene.CreateObject("Marker", &rig.transform());
  marker.transform().SetLocalPosition({0, 0, 14});
  Show(marker, {0.9f, 0.1f, 0.1f, 1}, glm::vec3(3));

  engine::GameObject& road = scene.CreateObject("Road");
  road.transform().SetLocalPosition({0, -0.1f, 200});
  Show(road, {0.3f, 0.3f, 0.32f, 1}, {12, 0.2f, 420});
  for (int i = 0; i < 60; ++i) {
    engine::GameObject& pillar = scene.CreateObject("Pillar");
    const float side = i % 2 ? 1.0f : -1.0f;
    pillar.transform().SetLocalPosition({side * engine::Random::Range(7.0f, 12.0f), 1.5f, 8.0f * i});
    Show(pillar, {0.95f, 0.8f, 0.2f, 1}, {1, 3, 1});
  }

  engine::Transform& hud = ui::MakeCanvas("Hud", 0).transform();
  engine::Image& panel = ui::MakeImage("Panel", hud, {{0, 0}, kLabelRect.min(), kLabelRect.size(), {0, 0}},
                                       ui::colors::kPanel, "rounded");
  ui::MakeLabel("Title", panel.transform(), ui::FillParent(), "DEMO 42", 90);
  for (auto [name, rect] : {std::pair{"Pressed", kPressedRect}, std::pair{"Resting", kRestingRect}}) {
    Placed(name, hud, rect).AddComponent<engine::Image>().color = {0.2f, 0.7f, 0.3f, 1};
    scene.FindAny(name)->AddComponent<engine::Button>();
  }
  engine::Image& gauge = Placed("Gauge", hud, kGaugeRect).AddComponent<engine::Image>();
  gauge.color = {1, 0.8f, 0.1f, 1};
  gauge.sprite = "circle";
  gauge.fillAmount = 0.5f;
}

glm::uvec2 Pixel(glm::vec2 reference) {
  return glm::uvec2(reference * (2.0f / 3.0f));
}

class WindowScreenshotTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    if (const auto whyNot = display.StartForWindowTests()) GTEST_SKIP() << *whyNot;
    // A folder per test, so the pictures of a run can all be looked at afterwards.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir = fs::path(::testing::TempDir()) / ("jetlane-window-" + std::to_string(getpid()) + "-" + test);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }

  void LoadDemo() {
    engine::Random::Seed(5);
    scene().RegisterScene("Demo", BuildDemo);
    scene().LoadNow("Demo");
    // A finger stays on one button for the whole run.
    runtime().ui().PointerDown(3, *engine::UiSystem::CenterOf(*scene().Find("Pressed")));
  }

  // Runs the window loop on the fixture's game for a second and a half of frames, or as many as given.
  StoredPng Draw(const std::string& name, float renderScale, int frames = 90) {
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver and the desktop bus keep allocations until the process ends; only theirs would
    // be reported. The game's own objects were made before this and stay checked.
    const __lsan::ScopedDisabler driverAllocations;
#endif
    app::AppOptions options;
    options.screenshot = (dir / name).string();
    options.frames = frames;
    options.fixedFrameTime = true;
    options.renderScale = renderScale;
    options.gles = testing_support::VirtualDisplay::DrawsThroughGles();
    const auto loop = app::WindowLoop::Open(options);
    if (!loop) return render_testing::NoPicture("the window did not open");
    EXPECT_EQ(loop->Run(runtime()), 0);
    return render_testing::ReadStoredPngFile(options.screenshot);
  }

  testing_support::VirtualDisplay display;
  fs::path dir;
};

// The race as the program draws it after a few seconds, with saved progress in `dataDir`. `context`
// picks the GL context over JETLANE_GLES when given.
StoredPng ShootTheRace(const fs::path& shot, const fs::path& dataDir, std::vector<std::string> context = {}) {
  // As in Draw below: under a sanitizer only the GL driver's and the desktop bus's allocations would
  // be reported as leaks at the end, so the program runs without that check here.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string options =
      std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
  std::vector<std::string> command{"/usr/bin/env"};
  if (!context.empty()) command.insert(command.end(), {"-u", "JETLANE_GLES"});
  command.insert(command.end(), {options, JETLANE_BINARY, "--scene", "Game", "--seed", "7", "--screenshot",
                                 shot.string(), "--frames", "150", "--data-dir", dataDir.string()});
  command.insert(command.end(), context.begin(), context.end());
  const auto run = testing_support::RunProgram(command);
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  return render_testing::ReadStoredPngFile(shot.string());
}

TEST_F(WindowScreenshotTest, TheRaceAfterAFewSecondsShowsTheRoadAndAHudWithText) {
  const StoredPng png = ShootTheRace(dir / "race.png", dir);
  ASSERT_EQ(png.error, "");
  ASSERT_EQ(png.width, static_cast<uint32_t>(kWidth));
  ASSERT_EQ(png.height, static_cast<uint32_t>(kHeight));
  EXPECT_GT(DistinctColours(png), 500u);
  // The score, speed and distance panels line the top of the screen.
  EXPECT_GT(TextStrokes(png, {0, 0}, {kWidth, kHeight / 5}), 300);
}

// A phone draws through OpenGL ES 3.0; the same seeded race there looks as it does on the desktop's
// OpenGL 3.3, within what two drivers' rounding of the same maths gives.
TEST_F(WindowScreenshotTest, OpenGlEsDrawsTheRaceAsTheDesktopContextDoes) {
  const StoredPng desktop = ShootTheRace(dir / "desktop.png", dir / "desktop", {"--verbose"});
  const StoredPng gles = ShootTheRace(dir / "gles.png", dir / "gles", {"--gles", "--verbose"});
  ASSERT_EQ(desktop.error, "");
  ASSERT_EQ(gles.error, "");
  ASSERT_EQ(gles.width, desktop.width);
  ASSERT_EQ(gles.height, desktop.height);
  int64_t totalDifference = 0;
  size_t farOff = 0;
  for (size_t i = 0; i < desktop.pixels.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) {
      const int difference = std::abs(int{desktop.pixels[i + c]} - int{gles.pixels[i + c]});
      totalDifference += difference;
      worst = std::max(worst, difference);
    }
    farOff += worst > 24 ? 1 : 0;
  }
  const size_t pixels = desktop.pixels.size() / 4;
  EXPECT_LT(static_cast<double>(totalDifference) / static_cast<double>(pixels * 3), 1.0)
      << "the mean difference of a colour channel, out of 255";
  EXPECT_LT(farOff, pixels / 200) << "under 0.5 % of the pixels differ visibly";
  EXPECT_GT(DistinctColours(gles), 500u) << "and it is the race, not an empty picture in both";
}

// Drawn once, for a damaged file; which notice each kind of trouble gets is the headless tests' job
// (tests/services/saved_progress_notice_test.cc).
TEST_F(WindowScreenshotTest, TroubleWithSavedProgressIsToldOverTheRace) {
  const StoredPng clean = ShootTheRace(dir / "clean.png", dir / "clean");
  ASSERT_EQ(clean.error, "");
  const fs::path spoiled = dir / "spoiled";
  fs::create_directories(spoiled);
  std::ofstream(spoiled / "settings.db", std::ios::binary) << std::string(3000, 'Z');
  const StoredPng told = ShootTheRace(dir / "reset.png", spoiled);
  ASSERT_EQ(told.error, "");
  // The notice's line sits high in the middle of the screen, under the HUD.
  const glm::uvec2 min = Pixel({440, 380}), max = Pixel({1480, 460});
  EXPECT_GT(TextStrokes(told, min, max), TextStrokes(clean, min, max) + 150);
}

TEST_F(WindowScreenshotTest, WithoutADisplayTheGameSaysToRunHeadlessAtOnce) {
  const auto run = testing_support::RunProgram({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY",
                                                "-u", "XDG_RUNTIME_DIR", "-u", "SDL_VIDEODRIVER",
                                                JETLANE_BINARY, "--data-dir", dir.string()});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_THAT(run.output, ::testing::HasSubstr("--headless"));
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  EXPECT_FALSE(fs::exists(dir / "settings.db")) << "no saved progress is touched without a window";
}

const uint8_t* At(const StoredPng& png, glm::uvec2 pixel) {
  return png.At(pixel.x, pixel.y);
}

TEST_F(WindowScreenshotTest, DrawsTheLitWorldUnderItsSkyAndTheHudOnTop) {
  LoadDemo();
  const StoredPng png = Draw("demo.png", 1);
  ASSERT_EQ(png.error, "");
  ASSERT_EQ(png.width, static_cast<uint32_t>(kWidth));
  EXPECT_GT(DistinctColours(png), 300u);

  const uint8_t* sky = png.At(kWidth / 2, 40);
  EXPECT_GT(sky[2], sky[0] + 60) << "blue overhead";
  const uint8_t* marker = png.At(kWidth / 2, kHeight / 2);
  EXPECT_GT(marker[0], 120);
  EXPECT_LT(marker[1], marker[0] / 2) << "the red marker ahead, lit";

  EXPECT_GT(TextStrokes(png, Pixel(kLabelRect.min()), Pixel(kLabelRect.max())), 150);

  const float pressed = Luminance(At(png, Pixel(kPressedRect.center())));
  const float resting = Luminance(At(png, Pixel(kRestingRect.center())));
  EXPECT_LT(pressed, 0.85f * resting) << "a held button shows pressed";

  // The gauge's circle is drawn on its left half only.
  const glm::vec2 quarter{kGaugeRect.width / 4, 0};
  const uint8_t* filled = At(png, Pixel(kGaugeRect.center() - quarter));
  const uint8_t* empty = At(png, Pixel(kGaugeRect.center() + quarter));
  EXPECT_GT(filled[0], 200);
  EXPECT_LT(filled[2], 100);
  EXPECT_GT(empty[2], 100) << "the world shows where the gauge is not filled";
}

// The first frame uploads every mesh it draws, as a frame does whenever a mesh first comes into view;
// it must look like the frames after it.
TEST_F(WindowScreenshotTest, TheFirstFrameDrawsTheWorldAsTheNextOnesDo) {
  LoadDemo();
  const StoredPng first = Draw("first.png", 1, 1);
  const StoredPng second = Draw("second.png", 1, 2);
  ASSERT_EQ(first.error, "");
  ASSERT_EQ(second.error, "");
  const auto differsVisibly = [](const uint8_t* a, const uint8_t* b) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(int{a[c]} - int{b[c]}) > 8) return true;
    return false;
  };
  int differing = 0;
  for (uint32_t y = 0; y < first.height; y += 4)
    for (uint32_t x = 0; x < first.width; x += 4)
      differing += differsVisibly(first.At(x, y), second.At(x, y));
  // The demo moves a little from one frame to the next, which shifts the fog along its long road by a
  // level or two; a first frame drawn from the wrong buffer differed in two pixels of three.
  EXPECT_LT(differing, static_cast<int>(first.width * first.height / 16 / 20))
      << "under 5 % of the pixels differ between the first two frames";
  const uint8_t* marker = first.At(kWidth / 2, kHeight / 2);
  EXPECT_LT(marker[1], marker[0] / 2) << "the red marker ahead, already in the first frame";
}

TEST_F(WindowScreenshotTest, ALowerRenderScaleKeepsTheHudAtFullResolution) {
  LoadDemo();
  const StoredPng full = Draw("full.png", 1);
  const StoredPng quarter = Draw("quarter.png", 0.25f);
  ASSERT_EQ(full.error, "");
  ASSERT_EQ(quarter.error, "");
  ASSERT_EQ(quarter.width, static_cast<uint32_t>(kWidth));
  const uint8_t* marker = quarter.At(kWidth / 2, kHeight / 2);
  EXPECT_LT(marker[1], marker[0] / 2) << "the world is still drawn, stretched over the window";
  const int sharp = TextStrokes(full, Pixel(kLabelRect.min()), Pixel(kLabelRect.max()));
  const int scaled = TextStrokes(quarter, Pixel(kLabelRect.min()), Pixel(kLabelRect.max()));
  EXPECT_NEAR(scaled, sharp, sharp / 10) << "the label is as crisp as at full scale";
}

// The menu as a player first meets it, and the mode screen a run starts from: real pictures with the
// backdrop behind and the screens' texts on top.
class MenuWindowTest : public WindowScreenshotTest {
 protected:
  void LoadMenu(bool fromRun) {
    engine::Random::Seed(3);
    game::RegisterScenes(scene());
    game::MenuController::isOyundan() = fromRun;
    ASSERT_TRUE(scene().LoadNow("MainMenu"));
    Step();
  }
};

TEST_F(MenuWindowTest, TheMainScreenShowsTheBackdropUnderItsTitleAndPlayButton) {
  LoadMenu(false);
  const StoredPng png = Draw("menu-main.png", 1);
  ASSERT_EQ(png.error, "");
  EXPECT_GT(DistinctColours(png), 500u) << "the lit road, verge and aircraft behind the screen";
  EXPECT_GT(TextStrokes(png, Pixel({60, 40}), Pixel({620, 220}), kTitleStroke), 150) << "the title";
  EXPECT_GT(TextStrokes(png, Pixel({1380, 830}), Pixel({1840, 1000})), 40) << "the play button's caption";
}

TEST_F(MenuWindowTest, TheModeScreenShowsItsTitleModesAndScores) {
  LoadMenu(true);
  game::MenuController::Instance->Play2();
  const StoredPng png = Draw("menu-mode.png", 1);
  ASSERT_EQ(png.error, "");
  EXPECT_GT(DistinctColours(png), 500u);
  EXPECT_GT(TextStrokes(png, Pixel({300, 170}), Pixel({1620, 290}), kTitleStroke), 200)
      << "the screen's title";
  EXPECT_GT(TextStrokes(png, Pixel({320, 300}), Pixel({1600, 800})), 300) << "the mode buttons and figures";
}

TEST_F(MenuWindowTest, TheGarageShowsTheAircraftWithItsMoneyUpgradesAndPlay) {
  LoadMenu(true);
  const StoredPng png = Draw("menu-garage.png", 1);
  ASSERT_EQ(png.error, "");
  EXPECT_GT(DistinctColours(png), 500u);
  EXPECT_GT(TextStrokes(png, Pixel({1440, 280}), Pixel({1880, 940})), 300) << "the upgrade panel's figures";
  EXPECT_GT(TextStrokes(png, Pixel({1480, 880}), Pixel({1880, 1040})), 40) << "the play button's caption";
}

// The quit dialog drawn over the rate prompt looks as it does alone: inside its panel nothing of the
// prompt shows through.
TEST_F(MenuWindowTest, TheQuitDialogDrawsOverTheRatePrompt) {
  const auto shoot = [this](const std::string& name, bool withPrompt) {
    LoadMenu(true);
    game::MenuController::Instance->Play2();
    if (withPrompt) scene().Instantiate(game::assets::RatePromptTemplate());
    game::MenuController::Instance->exitEkran->SetActive(true);
    return Draw(name, 1, 10);
  };
  const StoredPng alone = shoot("menu-quit.png", false);
  const StoredPng overPrompt = shoot("menu-quit-over-rate.png", true);
  ASSERT_EQ(alone.error, "");
  ASSERT_EQ(overPrompt.error, "");
  // Inside the quit dialog's 1200x520 panel, clear of its rounded edges.
  const glm::uvec2 min = Pixel({400, 320}), max = Pixel({1520, 760});
  double difference = 0;
  for (uint32_t y = min.y; y < max.y; ++y)
    for (uint32_t x = min.x; x < max.x; ++x)
      for (int channel = 0; channel < 3; ++channel)
        difference += std::abs(int{alone.At(x, y)[channel]} - int{overPrompt.At(x, y)[channel]});
  const double perChannel = difference / (3.0 * (max.x - min.x) * (max.y - min.y));
  EXPECT_LT(perChannel, 3) << "the rate prompt shows through the quit dialog";
}

// The race as a player flies it, driven through its own controls before the window draws it.
class RaceWindowTest : public WindowScreenshotTest {
 protected:
  void StartRace(int mode) {
    engine::Random::Seed(11);
    game::RegisterScenes(scene());
    game::Write(game::kMod.key, mode);
    ASSERT_TRUE(scene().LoadNow("Game"));
    Step();
  }
  template <class W>
  W& Control(std::string_view path) {
    return *scene().FindPath(path)->GetComponent<W>();
  }
  void Steer(glm::vec2 direction) {
    Control<engine::VirtualJoystick>("controlCanvas/moveJoystick").SetDirection(direction);
  }
  void Throttle(float value) {
    Control<engine::Slider>("controlCanvas/throttleSlider").SetValueAsDrag(value);
  }
  game::PlaneController& Craft() { return *game::PlaneController::Instance; }
  // A career run left half a second, flown until its results have been up for a second.
  void RunOutOfTime() {
    game::GameCanvas::Instance->kalanTime = 0.5f;
    Throttle(1);
    for (int frame = 0; frame < 20 * 60 && !game::FinishCanvas::Instance; ++frame) Step();
    if (game::FinishCanvas::Instance) StepSeconds(1);
  }

  // Where the craft shows in the window, from the camera the scene is seen through.
  glm::vec2 CraftPixel() {
    const glm::vec3 at =
        engine::Camera::Current()->WorldToScreenPoint(Craft().transform().position(), {kWidth, kHeight});
    return glm::vec2(at);
  }
};

// Pixels of a colour family inside a box.
int CountPixels(const StoredPng& png, glm::uvec2 min, glm::uvec2 max, bool (*matches)(const uint8_t*)) {
  int count = 0;
  for (uint32_t y = min.y; y < std::min(max.y, png.height); ++y)
    for (uint32_t x = min.x; x < std::min(max.x, png.width); ++x) count += matches(png.At(x, y));
  return count;
}

// The chase view after the craft has woven across the road and down: the craft is still in the
// middle of the picture, its red body drawn where the camera says it is.
TEST_F(RaceWindowTest, AfterAWeaveTheChaseViewStillShowsTheCraftInTheMiddle) {
  StartRace(1);
  Craft().gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
  Throttle(1);
  for (const glm::vec2 move : {glm::vec2{1, 0}, glm::vec2{-1, -0.4f}, glm::vec2{1, 0.3f}, glm::vec2{-1, 0}}) {
    Steer(move);
    StepSeconds(1);
  }
  Steer({0, 0});
  ASSERT_GT(std::abs(Craft().transform().position().x), 4) << "the weave ends off the middle of the road";
  const glm::vec2 craft = CraftPixel();
  EXPECT_GT(craft.x, kWidth * 0.3f);
  EXPECT_LT(craft.x, kWidth * 0.7f);
  EXPECT_GT(craft.y, kHeight * 0.3f);
  EXPECT_LT(craft.y, kHeight * 0.75f);
  const StoredPng png = Draw("race-weave.png", 1, 3);
  ASSERT_EQ(png.error, "");
  const glm::uvec2 at(craft);
  const int red = CountPixels(png, at - glm::uvec2(80, 60), at + glm::uvec2(80, 60),
                              [](const uint8_t* p) { return p[0] > 170 && p[1] < 110 && p[2] < 90; });
  EXPECT_GT(red, 200) << "the craft's red body around " << at.x << ", " << at.y;
}

// Traffic hidden behind the craft shows faintly through it: with a blue truck right behind it on the
// screen, the craft's red pixels take some of the truck's colour.
TEST_F(RaceWindowTest, TrafficBehindTheCraftShowsThroughIt) {
  StartRace(1);
  Craft().gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
  StepSeconds(0.5f);
  engine::GameObject* truck = nullptr;
  for (engine::GameObject* vehicle : game::EnemyObjectPooler::Instance->enemyPooledObjects)
    if (vehicle->name().find("TruckBlue") != std::string::npos) truck = vehicle;
  ASSERT_NE(truck, nullptr);
  auto shoot = [&](float ahead, const std::string& name) {
    const glm::vec3 craft = Craft().transform().position();
    truck->transform().SetPosition({craft.x, -6.2f, craft.z + ahead});
    truck->SetActive(true);
    return Draw(name, 1, 1);
  };
  const StoredPng clear = shoot(150, "truck-far.png");
  const StoredPng hidden = shoot(10, "truck-behind.png");
  ASSERT_EQ(clear.error, "");
  ASSERT_EQ(hidden.error, "");
  const glm::uvec2 at(CraftPixel());
  int craftPixels = 0, tinted = 0;
  for (uint32_t y = at.y - 60; y < at.y + 60; ++y)
    for (uint32_t x = at.x - 80; x < at.x + 80; ++x) {
      const uint8_t* before = clear.At(x, y);
      if (!(before[0] > 170 && before[1] < 110 && before[2] < 90)) continue;  // the craft's red body
      ++craftPixels;
      const uint8_t* after = hidden.At(x, y);
      tinted +=
          std::abs(before[0] - after[0]) + std::abs(before[1] - after[1]) + std::abs(before[2] - after[2]) >
          30;
    }
  ASSERT_GT(craftPixels, 1000) << "the craft in view around " << at.x << ", " << at.y;
  EXPECT_GT(tinted, craftPixels / 2) << "of the craft's pixels, with the truck behind it";
}

// A crash on the last heart: the picture a moment later shows the fireball on the wreck, in view.
TEST_F(RaceWindowTest, ACrashShowsTheFireballOnTheWreck) {
  StartRace(1);
  Throttle(1);
  StepSeconds(2);
  Craft().transform().SetPosition({1.5f, -5, 0});
  StepSeconds(0.3f);
  game::GameCanvas::Instance->health = 1;
  engine::GameObject& car = *game::EnemyObjectPooler::Instance->enemyPooledObjects.at(0);
  car.transform().SetPosition({1.5f, -6.2f, 4});
  car.SetActive(true);
  for (int frame = 0; frame < 60 && !Craft().isCrash; ++frame) Step();
  ASSERT_TRUE(Craft().isCrash);
  StepSeconds(0.3f);
  const StoredPng png = Draw("race-crash.png", 1, 3);
  ASSERT_EQ(png.error, "");
  // The fireball's orange, under the crash overlay's red tint: bright red, some green, no blue.
  const int flame = CountPixels(png, {0, 0}, {kWidth, kHeight}, [](const uint8_t* p) {
    return p[0] > 150 && p[1] > 50 && p[1] < 150 && p[2] < 80 && p[0] > p[1] * 1.6f;
  });
  EXPECT_GT(flame, 3000) << "the fireball in plain view";
  EXPECT_LT(flame, kWidth * kHeight / 3) << "and not filling it";
}

// A career run whose time runs out: the results screen says so above its figures, readable, and
// shows the money the player now has.
TEST_F(RaceWindowTest, TheResultsOfAFailedCareerRunSayWhyAndShowTheMoney) {
  StartRace(0);
  RunOutOfTime();
  ASSERT_NE(game::FinishCanvas::Instance, nullptr);
  const StoredPng png = Draw("results-failed-career.png", 1, 3);
  ASSERT_EQ(png.error, "");
  // The outcome across the top, the money under the figures: light text on the dark screen.
  EXPECT_GT(TextStrokes(png, {kWidth / 5, 0}, {kWidth * 4 / 5, kHeight / 8}, kTitleStroke), 150)
      << "TIME IS UP";
  EXPECT_GT(TextStrokes(png, {kWidth / 8, kHeight * 84 / 100}, {kWidth * 5 / 8, kHeight * 94 / 100}), 100)
      << "YOUR MONEY";
}

// On a Turkish device the race's own texts are Turkish on screen: the HUD's captions while flying,
// the reason and the money on the results.
TEST_F(RaceWindowTest, OnATurkishDeviceTheHudAndTheResultsSpeakTurkish) {
  runtime().language().Override("tr");
  StartRace(0);
  const auto text = [this](std::string_view path) { return Control<engine::Label>(path).text(); };
  EXPECT_EQ(text("GameCanvas/ScorePanel/ScoreCaption"), "SKOR");
  const StoredPng hud = Draw("hud-tr.png", 1, 3);
  ASSERT_EQ(hud.error, "");
  EXPECT_GT(TextStrokes(hud, Pixel({54, 38}), Pixel({254, 74})), 15) << "SKOR";

  RunOutOfTime();
  ASSERT_NE(game::FinishCanvas::Instance, nullptr);
  EXPECT_EQ(text("FinishCanvas/outcomeText"), "SÜRE DOLDU");
  EXPECT_EQ(text("FinishCanvas/Panel/Title"), "SONUÇLAR");
  EXPECT_THAT(text("FinishCanvas/moneyText"), ::testing::StartsWith("PARAN  "));
  const StoredPng results = Draw("results-tr.png", 1, 3);
  ASSERT_EQ(results.error, "");
  EXPECT_GT(TextStrokes(results, {kWidth / 5, 0}, {kWidth * 4 / 5, kHeight / 8}, kTitleStroke), 150)
      << "SÜRE DOLDU";
  EXPECT_GT(TextStrokes(results, {kWidth / 8, kHeight * 84 / 100}, {kWidth * 5 / 8, kHeight * 94 / 100}), 50)
      << "PARAN";
}

// A session the autopilot flew headless plays back in the window, on its screen size, to the same end.
TEST_F(WindowScreenshotTest, AReplayRecordedHeadlessPlaysInTheWindowToItsRecordedEnd) {
  const std::string replay = (dir / "flown.jlr").string();
  const auto recorded = testing_support::RunProgram(
      {JETLANE_BINARY, "--headless", "--scene", "Game", "--seed", "3", "--autopilot", "--frames", "300",
       "--data-dir", (dir / "recorded").string(), "--record", replay});
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output.substr(0, 4000);
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string options =
      std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
  const auto played = testing_support::RunProgram(
      {"/usr/bin/env", options, JETLANE_BINARY, "--replay", replay, "--data-dir", (dir / "played").string()});
  EXPECT_EQ(played.exitCode, 0) << played.output.substr(0, 4000);
  EXPECT_NE(played.output.find("The replay ended as recorded: 300 frames"), std::string::npos)
      << played.output.substr(0, 4000);
}

}  // namespace
