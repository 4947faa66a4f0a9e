#include "app/window/window_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "app/replay/ghost.h"
#include "app/session/startup.h"
#include "app/window/page_service.h"
#include "app/window/saved_window_placement.h"
#include "assets/game_icon.h"
#include "assets/garage_screen.h"
#include "assets/run_pause.h"
#include "assets/sound_clips.h"
#include "platform/core/log.h"
#include "platform/input/touch_device.h"
#include "platform/render/png_file.h"
#include "platform/system/end_request.h"
#include "platform/window/display_loss.h"
#include "platform/window/main_loop.h"

namespace app {
namespace {

// How long a hidden window sleeps between looks at its events.
constexpr int kHiddenWaitMilliseconds = 100;
// What a window manager shows in title bars and task switchers; it scales down from there.
constexpr int kWindowIconSize = 64;

double Seconds(uint64_t ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool IsPlayerAction(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return !event.key.repeat;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
    case SDL_CONTROLLERBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

void CannotDraw() {
  std::fprintf(stderr, "jetlane: the game cannot draw in this window (the log above says why)\n");
}

}  // namespace

std::unique_ptr<WindowLoop> WindowLoop::Open(const AppOptions& options) {
  std::unique_ptr<WindowLoop> loop(new WindowLoop(options));
  loop->window_ = engine::GameWindow::Open(
      {.size = options.windowSize, .vsync = options.vsync, .glesOnly = options.gles});
  if (!loop->window_) return nullptr;
  loop->renderer_ = engine::Renderer::Create();
  if (!loop->renderer_) {
    CannotDraw();
    return nullptr;
  }
  loop->renderer_->SetRenderScale(options.renderScale);
  game::assets::ShakeTheLockWhenRefused(loop->renderer_->tweens());
  loop->window_->SetIcon(kWindowIconSize, game::assets::DrawGameIcon(kWindowIconSize));
  return loop;
}

void WindowLoop::PlaceWindow() {
  if (placed_) return;
  placed_ = true;
  if (const auto saved = ReadSavedWindowPlacement(); saved && !takingScreenshot()) window_->Place(*saved);
  window_->Show();
}

void WindowLoop::HandleWindowState(const SDL_Event& event) {
  if (takingScreenshot()) return;
  const bool ours = event.type == SDL_WINDOWEVENT && event.window.windowID == window_->id();
  // Saved at once, as a desktop without a window manager sends no event for it.
  if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) {
    window_->ToggleFullscreen();
    SaveWindowPlacement(window_->placement());
  }
  if (event.type == SDL_APP_WILLENTERBACKGROUND) PauseRun();
  if (!ours) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      PauseRun();
      break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      if (!window_->minimised()) SaveWindowPlacement(window_->placement());
      break;
    default:
      break;
  }
}

void WindowLoop::PauseRun() {
  if (player_) return;  // a replay pauses where its recording did, and nowhere else
  game::PauseRunInProgress();
  if (recorder_) recorder_->NoteRunPaused();
}

int WindowLoop::Run(engine::Runtime& runtime) {
  if (!Start(runtime)) return 2;
  std::optional<int> code;
  while (!(code = Pass(runtime))) {
  }
  return *code;
}

bool WindowLoop::Start(engine::Runtime& runtime) {
  // The shaders compiled while the game was set up; their answer is needed from the first frame.
  if (!renderer_->Ready()) {
    CannotDraw();
    return false;
  }
  frameLimit_ = takingScreenshot() ? std::max<int64_t>(options_.frames.value_or(1), 1) : options_.frames;
  // A recorded or replayed session is no player's first run, and the panel would hide what it shows.
  // Phones are played by touch alone; the keys would only confuse.
  helpWanted_ = !takingScreenshot() && !player_ && !engine::IsTouchOnlyDevice();
  PlaceWindow();
  SyncScreenSize(runtime);
  frames_.emplace(runtime, recorder_, ghost_);
  drawn_ = 0;
  measuredSince_ = 0;
  lastFrame_ = SDL_GetPerformanceCounter();
  return true;
}

std::optional<int> WindowLoop::Pass(engine::Runtime& runtime) {
  if (frameLimit_ && drawn_ >= *frameLimit_) return Finish();
  if (player_ && player_->done()) return player_->Report();
  const Events events = PumpEvents(runtime);
  if (events.quit || engine::EndRequest::Signal()) return Finish();
  if (Away(runtime, (inBackground_ || window_->hidden()) && !takingScreenshot())) {
    engine::MainLoop::WaitForEvents(kHiddenWaitMilliseconds);
    lastFrame_ = SDL_GetPerformanceCounter();  // time away is no frame time
    return std::nullopt;
  }
  actedSinceLastFrame_ |= events.playerActed;
  const int due = DueFrames();
  if (due == 0) {
    engine::MainLoop::Sleep(static_cast<Uint32>(std::ceil(clock_.untilNextStep() * 1000)));
    return std::nullopt;
  }
  const uint64_t frameStart = SDL_GetPerformanceCounter();
  const float frameTime =
      options_.fixedFrameTime ? options_.dt : static_cast<float>(engine::FixedStepClock::kStep);
  RunFrames(runtime, due, frameTime, std::exchange(actedSinceLastFrame_, false));
  ++drawn_;
  if (takingScreenshot() && drawn_ == *frameLimit_) return WriteScreenshot();
  window_->Swap();
  if (drawn_ == 1) measuredSince_ = SDL_GetPerformanceCounter();  // the first frame uploads everything
  if (afterDraw_) afterDraw_();
  // The start-up left the sounds unmade; each frame makes one not heard yet, so they are ready
  // before a run needs them instead of costing the first frame.
  if (soundsLeft_) soundsLeft_ = game::assets::MakeNextSound();
  PaceFrame(frameStart);
  if (runtime.application().quitRequested()) return Finish();
  return std::nullopt;
}

int WindowLoop::Finish() const {
  if (options_.frames) ReportFrameRate(drawn_ - 1, measuredSince_);
  return 0;
}

void WindowLoop::LoseSight(engine::Runtime& runtime) {
  PauseRun();
  // The next pass that finds the window on show again brings the sound back.
  Away(runtime, true);
  runtime.settings().Flush();
}

bool WindowLoop::Away(engine::Runtime& runtime, bool away) {
  if (away == away_) return away;
  // The game stands still while nobody sees it, and so does its sound.
  away ? runtime.audio().Pause() : runtime.audio().Resume();
  away_ = away;
  return away;
}

int WindowLoop::DueFrames() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double real = Seconds(now - lastFrame_);
  lastFrame_ = now;
  if (options_.fixedFrameTime) return 1;
  return clock_.Advance(real);
}

void WindowLoop::RunFrames(engine::Runtime& runtime, int frames, float frameTime, bool playerActed) {
  SyncScreenSize(runtime);
  if (player_) {
    tappedKeys_.clear();  // a replay brings its own keys
    for (int frame = 0; frame < frames && !player_->done(); ++frame) frames_->Step(*player_);
    renderer_->Render(runtime.ui(), drawable_);
    return;
  }
  controls_.SetDevices(ReadDevices(runtime));
  // The key that takes the help panel down flies nothing, and while the panel is up no game frame
  // runs at all, so the race waits beneath it and a recording holds only frames that were played.
  const bool helpWasUp = help_.showing();
  if (helpWanted_) help_.Update(runtime, playerActed);
  const bool playing = !helpWasUp && !help_.showing();
  for (int frame = 0; playing && frame < frames; ++frame) frames_->Step(frameTime, &controls_);
  // A tap waits for the first frame that can see it; one that took the help panel down is spent.
  if (!playing || frames > 0) tappedKeys_.clear();
  renderer_->Render(runtime.ui(), drawable_);
}

DeviceState WindowLoop::ReadDevices(engine::Runtime& runtime) {
  DeviceState devices;
  int keyCount = 0;
  const uint8_t* keys = SDL_GetKeyboardState(&keyCount);
  // A key tapped and let go between two frames still counts as held for one, so a quick tap on a
  // slow frame moves the focus all the same.
  keys_.assign(keys, keys + keyCount);
  for (const SDL_Scancode tapped : tappedKeys_)
    if (tapped < keyCount) keys_[tapped] = 1;
  devices.keys = keys_;
  const engine::GamepadState pad = runtime.input().gamepad();
  devices.stick = pad.stick;
  devices.accelerate = pad.rightTrigger;
  devices.brake = pad.leftTrigger;
  devices.padA = pad.a;
  devices.padCamera = pad.y;
  devices.padBack = pad.start || pad.back;
  devices.dpadUp = pad.dpadUp;
  devices.dpadDown = pad.dpadDown;
  devices.dpadLeft = pad.dpadLeft;
  devices.dpadRight = pad.dpadRight;
  return devices;
}

WindowLoop::Events WindowLoop::PumpEvents(engine::Runtime& runtime) {
  Events events;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    HandleWindowState(event);
    switch (event.type) {
      case SDL_QUIT:
        events.quit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        // A phone may end a backgrounded game without a word; what changed is kept now.
        inBackground_ = true;
        runtime.settings().Flush();
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        inBackground_ = false;
        break;
      case SDL_KEYDOWN:
        if (!event.key.repeat) tappedKeys_.push_back(event.key.keysym.scancode);
        break;
      default:
        break;
    }
    events.playerActed |= IsPlayerAction(event);
    if (player_) continue;  // a replay brings its own input
    // The focus ring is for keys and pads; a player who takes the mouse or a finger sees none.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
      runtime.ui().focus().Hide();
      if (recorder_) recorder_->NoteFocusHidden();
    }
    ScaleMouseToDrawable(event);
    runtime.input().HandleSdlEvent(event);
  }
  return events;
}

// SDL reports the mouse in window units, which are not pixels on a high-density screen; fingers come
// as fractions of the window and input scales those itself.
void WindowLoop::ScaleMouseToDrawable(SDL_Event& event) const {
  const auto scale = [this](Sint32& x, Sint32& y) {
    x = static_cast<Sint32>(std::lround(static_cast<float>(x) * mouseScale_.x));
    y = static_cast<Sint32>(std::lround(static_cast<float>(y) * mouseScale_.y));
  };
  if (event.type == SDL_MOUSEMOTION) scale(event.motion.x, event.motion.y);
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
    scale(event.button.x, event.button.y);
}

void WindowLoop::SyncScreenSize(engine::Runtime& runtime) {
  const glm::ivec2 drawable = window_->drawableSize();
  const glm::ivec2 window = window_->windowSize();
  if (drawable == drawable_ || drawable.x <= 0 || drawable.y <= 0 || window.x <= 0 || window.y <= 0) return;
  drawable_ = drawable;
  mouseScale_ = glm::vec2(drawable) / glm::vec2(window);
  runtime.ui().SetScreenSize(drawable.x, drawable.y);
  runtime.input().SetScreenSize(drawable.x, drawable.y);
}

// At --dt, without vsync from the driver (some virtual displays refuse it), the loop sleeps out the
// rest of a display refresh, so the game never spins a core flat out unless told to (--no-vsync).
// Otherwise the fixed step paces the loop.
void WindowLoop::PaceFrame(uint64_t frameStart) const {
  if (!options_.fixedFrameTime || !options_.vsync || window_->swapWaits()) return;
  const double period = 1.0 / window_->refreshRate();
  const double spent = Seconds(SDL_GetPerformanceCounter() - frameStart);
  if (spent < period) engine::MainLoop::Sleep(static_cast<Uint32>((period - spent) * 1000));
}

int WindowLoop::WriteScreenshot() const {
  const std::vector<uint8_t> pixels = renderer_->ReadPixels(drawable_);
  if (!engine::WritePngFile(options_.screenshot, drawable_.x, drawable_.y, pixels)) return 1;
  engine::Log::Info("Screenshot written to " + options_.screenshot);
  return 0;
}

void WindowLoop::ReportFrameRate(int64_t frames, uint64_t since) const {
  if (frames <= 0) return;
  const double seconds = Seconds(SDL_GetPerformanceCounter() - since);
  const engine::Renderer::FrameStats& stats = renderer_->stats();
  char line[200];
  std::snprintf(
      line, sizeof line,
      "Drew %lld frames in %.3f s: %.1f frames a second at %dx%d; the last had %d draw calls, %zu mesh "
      "instances",
      static_cast<long long>(frames), seconds, static_cast<double>(frames) / seconds, drawable_.x,
      drawable_.y, stats.drawCalls, stats.meshInstances);
  engine::Log::Info(line);
}

namespace {

// Everything a session in the window holds, together, so the platform's loop can keep it alive
// after main has returned (a browser's). Declared so the runtime goes before the window and its GL
// context, and the replay's player or recorder before the runtime.
struct WindowedGame {
  AppOptions options;
  std::unique_ptr<WindowLoop> loop;
  std::unique_ptr<engine::Runtime> runtime;
  std::optional<Replay> replay;
  std::optional<ReplayRecorder> recorder;
  std::optional<Ghost> ghost;
  std::optional<ReplayPlayer> player;
  int code = 0;

  // Ready to run, or the exit code that says why not.
  std::optional<int> Start() {
    if (!options.replay.empty()) return StartReplay();
    // Started after the window, so no display means no saved-progress or sound device is touched.
    runtime = CreateRuntime(options, Face::Window);
    recorder.emplace(*runtime, options, true, ReplayLibrary(DataFolder(options)));
    ghost.emplace(*runtime, ReplayLibrary(DataFolder(options)));
    if (!LoadFirstScene(*runtime, options)) return 2;
    loop->Record(*recorder);
    loop->FlyGhost(*ghost);
    // A display that goes away takes the process with it: what is saved and recorded is kept first.
    engine::DisplayLoss::OnLoss([this] {
      runtime->settings().Flush();
      recorder->EndSession();
    });
    if (!loop->Start(*runtime)) return 2;
    return std::nullopt;
  }

  std::optional<int> StartReplay() {
    replay = ReplayPlayer::Read(options);
    if (!replay) return 1;
    runtime = ReplayPlayer::StartRuntime(*replay, options, Face::Window);
    if (!runtime) return 1;
    player.emplace(*replay, *runtime, Face::Window);
    loop->Play(*player);
    if (!loop->Start(*runtime)) return 2;
    return std::nullopt;
  }

  // False once the loop has ended, with the exit code kept.
  bool Pass() {
    const std::optional<int> ended = loop->Pass(*runtime);
    if (!ended) return true;
    code = Finish(*ended);
    return false;
  }

  int Finish(int loopCode) {
    if (player) return player->done() ? loopCode : player->Report();
    engine::DisplayLoss::OnLoss({});
    if (!recorder->EndSession()) return 1;
    if (const std::optional<int> signal = engine::EndRequest::Signal())
      return engine::EndRequest::ExitCode(*signal);
    return loopCode;
  }
};

}  // namespace

int RunWindowed(const AppOptions& options) {
  auto game = std::make_shared<WindowedGame>();
  game->options = options;
  game->loop = WindowLoop::Open(options);
  if (!game->loop) return 2;
  if (const std::optional<int> failed = game->Start()) return *failed;
  ServePage(*game->loop, *game->runtime);
  engine::MainLoop::Run([game] { return game->Pass(); });
  // Where the platform returns before the loop has run, the exit code is no longer the loop's.
  return game->code;
}

}  // namespace app
