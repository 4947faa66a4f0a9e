// The game in a window. Each pass of the loop: SDL's events go to input (the mouse scaled to the
// drawn pixels the UI lays out in); then, for every game frame of 1/60 s that the real time has made
// due, the desktop's keys and gamepad drive the on-screen controls and the game runs that frame; the
// renderer draws the last and the window swaps. A pass with no frame due sleeps until one is, so
// nothing is drawn twice. --dt (and --screenshot) run one frame of that length a pass instead.
// A hidden or minimised window waits for events instead of drawing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "app/replay/replay_player.h"
#include "app/replay/replay_recorder.h"
#include "app/session/app_options.h"
#include "app/session/frame_driver.h"
#include "app/window/window_controls.h"
#include "assets/keys_help.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/window/fixed_step_clock.h"
#include "platform/window/game_window.h"

namespace app {

class WindowLoop {
 public:
  // Null, after saying why, when there is no display or no usable GL context.
  static std::unique_ptr<WindowLoop> Open(const AppOptions& options);

  // Runs the started game until the window closes, the game asks to quit or --frames have been
  // drawn, writing --screenshot after the last one. Returns the program's exit code.
  int Run(engine::Runtime& runtime);
  // The same loop a pass at a time, for a platform that owns the loop and calls back once a display
  // frame (engine::MainLoop): Start once, then Pass until it gives the exit code. Start is false,
  // after saying why, when the window cannot draw the game.
  bool Start(engine::Runtime& runtime);
  std::optional<int> Pass(engine::Runtime& runtime);
  // The player's attention went elsewhere while no pass runs (a browser's tab was hidden, and calls
  // no pass until it is back): the run pauses, the sound stops and what changed is kept, at once.
  void LoseSight(engine::Runtime& runtime);
  // Called after each frame has been drawn and shown.
  void AfterDraw(std::function<void()> afterDraw) { afterDraw_ = std::move(afterDraw); }
  // What the game is drawn at and in: a page maps a widget's pixels to its own through these.
  glm::ivec2 drawableSize() const { return drawable_; }
  glm::vec2 pixelsPerWindowUnit() const { return mouseScale_; }
  // One game frame of the loop's step, hearing only the game's own input, undrawn: what a request
  // to step runs between two passes.
  void StepFrame() { frames_->Step(static_cast<float>(engine::FixedStepClock::kStep)); }
  // A session being recorded, or a replay played instead of the player's input (the window still
  // closes on request).
  void Record(ReplayRecorder& recorder) { recorder_ = &recorder; }
  // The best run's ghost flying beside the player's runs.
  void FlyGhost(Ghost& ghost) { ghost_ = &ghost; }
  const Ghost* ghost() const { return ghost_; }
  void Play(ReplayPlayer& player) { player_ = &player; }

 private:
  struct Events {
    bool quit = false;
    bool playerActed = false;
  };

  explicit WindowLoop(const AppOptions& options) : options_(options), controls_(options.autopilot) {}
  Events PumpEvents(engine::Runtime& runtime);
  // Shows the window, where the player left it; a recording keeps the default place, so it repeats.
  void PlaceWindow();
  // The window's own state: its placement is saved as it changes, F11 toggles fullscreen, and the
  // player's attention going elsewhere (focus lost, minimised, sent to the background) pauses a run.
  void HandleWindowState(const SDL_Event& event);
  // Pauses a run in progress, as a phone pauses a game sent to the background; a recording keeps it.
  void PauseRun();
  bool takingScreenshot() const { return !options_.screenshot.empty(); }
  // Notes whether the window is out of sight, pausing the sound when it goes and resuming it when
  // it is back; returns the same.
  bool Away(engine::Runtime& runtime, bool away);
  // Game frames due since the last pass; 0 when none is.
  int DueFrames();
  // For each frame, what reaches the game (the desktop's controls or the autopilot's, or the
  // replay's) and a frame of the game, recorded when a recorder listens; then the drawing of the last.
  void RunFrames(engine::Runtime& runtime, int frames, float frameTime, bool playerActed);
  // The keyboard and pads as this pass finds them, with keys tapped since the last frame held.
  DeviceState ReadDevices(engine::Runtime& runtime);
  void ScaleMouseToDrawable(SDL_Event& event) const;
  void SyncScreenSize(engine::Runtime& runtime);
  void PaceFrame(uint64_t frameStart) const;
  int WriteScreenshot() const;
  // The loop's end: the frame rate when --frames asked for it; the exit code.
  int Finish() const;
  void ReportFrameRate(int64_t frames, uint64_t since) const;

  AppOptions options_;
  // The renderer and the pads are declared after the window, so they go while its context and SDL
  // are still there.
  std::unique_ptr<engine::GameWindow> window_;
  std::unique_ptr<engine::Renderer> renderer_;
  WindowControls controls_;
  // Made when the loop starts running a runtime.
  std::optional<FrameDriver> frames_;
  game::assets::KeysHelp help_;
  // This frame's held keys by scancode, with the keys pressed since the last frame added.
  std::vector<uint8_t> keys_;
  std::vector<SDL_Scancode> tappedKeys_;
  engine::FixedStepClock clock_;
  glm::ivec2 drawable_{0, 0};
  glm::vec2 mouseScale_{1, 1};
  uint64_t lastFrame_ = 0;
  std::optional<int64_t> frameLimit_;
  int64_t drawn_ = 0;
  uint64_t measuredSince_ = 0;
  std::function<void()> afterDraw_;
  bool inBackground_ = false;
  bool helpWanted_ = false;
  bool soundsLeft_ = true;  // some sound is not made yet
  bool actedSinceLastFrame_ = false;
  bool away_ = false;
  bool placed_ = false;
  ReplayRecorder* recorder_ = nullptr;
  Ghost* ghost_ = nullptr;
  ReplayPlayer* player_ = nullptr;
};

// Opens the window, starts the game in it and runs it; the program's exit code.
int RunWindowed(const AppOptions& options);

}  // namespace app
