// The game in a real window on a virtual X display: the program's own screenshot of the race, and a
// small scene of known shapes drawn through the same window loop, looked at pixel by pixel.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/window_loop.h"
#include "assets/scenes.h"
#include "assets/ui_builder.h"
#include "menu/menu_controller.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/stored_png.h"
#include "platform/system/executable_search.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/headless_fixture.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;
namespace ui = game::assets;
using render_testing::StoredPng;

constexpr int kWidth = 1280, kHeight = 720;

// An X server of the test's own on whichever display is free (Xvfb says which through -displayfd),
// named in DISPLAY for this process and the programs it runs, and stopped with the test.
class VirtualDisplay {
 public:
  bool Start() {
    const char* path = std::getenv("PATH");
    const std::optional<std::string> server = engine::FindExecutable("Xvfb", path ? path : "/usr/bin:/bin");
    int ready[2];
    if (!server || pipe(ready) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // no server outlives a test that crashed
      close(ready[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      const std::string fd = std::to_string(ready[1]);
      const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
      // Without -noreset the server restarts whenever its last client leaves, refusing the next one.
      execl(server->c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
            "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c;
    while (poll(&wait, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
  }

  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    unsetenv("DISPLAY");
  }

 private:
  pid_t pid_ = -1;
};

float Luminance(const uint8_t* p) {
  return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
}

size_t DistinctColours(const StoredPng& png) {
  std::set<uint32_t> colours;
  for (size_t i = 0; i < png.pixels.size(); i += 4)
    colours.insert(uint32_t{png.pixels[i]} << 16 | uint32_t{png.pixels[i + 1]} << 8 | png.pixels[i + 2]);
  return colours.size();
}

// Text is many thin strokes lighter than the ground around them. Counted along rows: a rise in
// brightness followed within a few pixels by a fall. Panels, bars, icons and sky are far wider than
// a stroke and give almost none; a line of text gives hundreds.
int TextStrokes(const StoredPng& png, glm::uvec2 min, glm::uvec2 max) {
  constexpr float kContrast = 40;
  constexpr uint32_t kWidest = 6;
  int strokes = 0;
  for (uint32_t y = min.y; y < max.y; ++y)
    for (uint32_t x = min.x + 1; x + 1 < max.x; ++x) {
      if (Luminance(png.At(x, y)) - Luminance(png.At(x - 1, y)) < kContrast) continue;
      for (uint32_t end = x; end < std::min(x + kWidest, max.x - 1); ++end)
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
    // Mesa's software renderer compiles shaders with LLVM, whose frame registration deadlocks
    // AddressSanitizer's stack unwinder; the sanitizer build sets this and leaves windows alone.
    if (std::getenv("JETLANE_SKIP_WINDOW_TESTS"))
      GTEST_SKIP() << "window tests are off in this build (JETLANE_SKIP_WINDOW_TESTS is set)";
    if (!display.Start())
      GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb), so no window can open";
    dir = fs::path(::testing::TempDir()) / ("jetlane-window-" + std::to_string(getpid()));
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

  // Runs the window loop on the fixture's game for a second and a half of frames, unless told.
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
    const auto loop = app::WindowLoop::Open(options);
    if (!loop) return render_testing::ReadStoredPng({});
    EXPECT_EQ(loop->Run(runtime()), 0);
    return render_testing::ReadStoredPngFile(options.screenshot);
  }

  VirtualDisplay display;
  fs::path dir;
};

TEST_F(WindowScreenshotTest, TheRaceAfterAFewSecondsShowsTheRoadAndAHudWithText) {
  const fs::path shot = dir / "race.png";
  // As in Draw below: under a sanitizer only the GL driver's and the desktop bus's allocations would
  // be reported as leaks at the end, so the program runs without that check here.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string options =
      std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
  const auto run = testing_support::RunProgram({"/usr/bin/env", options, JETLANE_BINARY, "--scene", "Game",
                                                "--seed", "7", "--screenshot", shot.string(), "--frames",
                                                "150", "--data-dir", dir.string()});
  if (run.output.find("no scene named") != std::string::npos)
    GTEST_SKIP() << "the race scene is not built yet";
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  const StoredPng png = render_testing::ReadStoredPngFile(shot.string());
  ASSERT_EQ(png.error, "");
  ASSERT_EQ(png.width, static_cast<uint32_t>(kWidth));
  ASSERT_EQ(png.height, static_cast<uint32_t>(kHeight));
  EXPECT_GT(DistinctColours(png), 500u);
  // The score, speed and distance panels line the top of the screen.
  EXPECT_GT(TextStrokes(png, {0, 0}, {kWidth, kHeight / 5}), 300);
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
  int differing = 0;
  for (uint32_t y = 0; y < first.height; y += 4)
    for (uint32_t x = 0; x < first.width; x += 4)
      differing += std::memcmp(first.At(x, y), second.At(x, y), 3) != 0 ? 1 : 0;
  // The demo moves a little from one frame to the next; a first frame drawn from the wrong buffer
  // differed in two pixels of three.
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
    game::MenuController::isOyundan = fromRun;
    ASSERT_TRUE(scene().LoadNow("MainMenu"));
    Step();
  }
};

TEST_F(MenuWindowTest, TheMainScreenShowsTheBackdropUnderItsTitleAndPlayButton) {
  LoadMenu(false);
  const StoredPng png = Draw("menu-main.png", 1);
  ASSERT_EQ(png.error, "");
  EXPECT_GT(DistinctColours(png), 500u) << "the lit road, verge and aircraft behind the screen";
  EXPECT_GT(TextStrokes(png, Pixel({60, 40}), Pixel({620, 220})), 150) << "the title";
  EXPECT_GT(TextStrokes(png, Pixel({1380, 830}), Pixel({1840, 1000})), 40) << "the play button's caption";
}

TEST_F(MenuWindowTest, TheModeScreenShowsItsTitleModesAndScores) {
  LoadMenu(true);
  game::MenuController::Instance->Play2();
  const StoredPng png = Draw("menu-mode.png", 1);
  ASSERT_EQ(png.error, "");
  EXPECT_GT(DistinctColours(png), 500u);
  EXPECT_GT(TextStrokes(png, Pixel({300, 170}), Pixel({1620, 290})), 200) << "the screen's title";
  EXPECT_GT(TextStrokes(png, Pixel({320, 300}), Pixel({1600, 800})), 300) << "the mode buttons and figures";
}

}  // namespace
