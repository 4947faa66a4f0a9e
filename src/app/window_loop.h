// The game in a window. Each pass of the loop: SDL's events go to input (the mouse scaled to the
// drawn pixels the UI lays out in), the desktop's keys and gamepad drive the on-screen controls, the
// game runs one frame with the real frame time (or --dt), the renderer draws it and the window swaps.
// A hidden or minimised window waits for events instead of drawing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "app/app_options.h"
#include "app/autopilot.h"
#include "app/control_overlay_driver.h"
#include "app/desktop_controls.h"
#include "app/game_window.h"
#include "app/gamepads.h"
#include "app/keys_help.h"
#include "app/replay_player.h"
#include "app/replay_recorder.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"

namespace app {

class WindowLoop {
 public:
  // Null, after saying why, when there is no display or no usable GL context.
  static std::unique_ptr<WindowLoop> Open(const AppOptions& options);

  // Runs the started game until the window closes, the game asks to quit or --frames have been
  // drawn, writing --screenshot after the last one. Returns the program's exit code.
  int Run(engine::Runtime& runtime);
  // A session being recorded, or a replay played instead of the player's input (the window still
  // closes on request). Frames of a replay before the run it keeps are run without being drawn.
  void Record(ReplayRecorder& recorder) { recorder_ = &recorder; }
  void Play(ReplayPlayer& player, int64_t skipFrames) {
    player_ = &player;
    skipFrames_ = skipFrames;
  }

 private:
  struct Events {
    bool quit = false;
    bool playerActed = false;
  };

  explicit WindowLoop(const AppOptions& options) : options_(options) {}
  Events PumpEvents(engine::Runtime& runtime);
  // Notes whether the window is out of sight, pausing the sound when it goes and resuming it when
  // it is back; returns the same.
  bool Away(engine::Runtime& runtime, bool away);
  // The desktop's controls onto the on-screen ones, a frame of the game, and its drawing.
  void RunFrame(engine::Runtime& runtime, bool playerActed);
  // What reaches the game this frame: the desktop's controls (or the autopilot's), or the replay's.
  float FeedInput(engine::Runtime& runtime, bool playerActed);
  void ScaleMouseToDrawable(SDL_Event& event) const;
  void SyncScreenSize(engine::Runtime& runtime);
  float NextFrameTime();
  void PaceFrame(uint64_t frameStart) const;
  int WriteScreenshot() const;
  void ReportFrameRate(int64_t frames, uint64_t since) const;

  AppOptions options_;
  // The renderer and the pads are declared after the window, so they go while its context and SDL
  // are still there.
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<engine::Renderer> renderer_;
  Gamepads gamepads_;
  DesktopControls controls_;
  ControlOverlayDriver overlay_;
  KeysHelp help_;
  // This frame's held keys by scancode, with the keys pressed since the last frame added.
  std::vector<uint8_t> keys_;
  std::vector<SDL_Scancode> tappedKeys_;
  glm::ivec2 drawable_{0, 0};
  glm::vec2 mouseScale_{1, 1};
  uint64_t lastFrame_ = 0;
  bool inBackground_ = false;
  bool away_ = false;
  ReplayRecorder* recorder_ = nullptr;
  ReplayPlayer* player_ = nullptr;
  int64_t skipFrames_ = 0;
  Autopilot autopilot_;
};

// Opens the window, starts the game in it and runs it; the program's exit code.
int RunWindowed(const AppOptions& options);

}  // namespace app
