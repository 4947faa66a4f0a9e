// Writes down a session as it is played, for its replay: the start before the first scene loads,
// then before every frame whatever reached the game (the input's queued keys and pointer events, the
// desktop controls or the autopilot's commands, the automation driver's requests that change the
// game, the frame time and the screen size), a check of the state every second, and where it ended.
// Each run that ends (its race scene left) is kept in the library as the last run, and as the best
// of its endless mode when it raised that mode's best score.
#pragma once

#include <optional>
#include <string_view>

#include "app/replay/replay.h"
#include "app/replay/replay_library.h"
#include "app/session/app_options.h"
#include "platform/runtime/runtime.h"

namespace app {

class ReplayRecorder {
 public:
  // Call after CreateRuntime and before LoadFirstScene; the runtime must outlive the recorder's use.
  // `library` keeps ended runs; none keeps nothing.
  ReplayRecorder(engine::Runtime& runtime, const AppOptions& options, bool desktopControls,
                 std::optional<ReplayLibrary> library);

  void NoteFocusHidden();
  void NoteRunPaused();
  void NoteControls(const ControlCommands& commands);
  // Keeps the automation requests that change the game at once; those that reach it through the
  // input (keys, drags) are kept as input, and frame steps as frames.
  void NoteRequest(std::string_view line);

  void BeforeFrame(float deltaTime);
  void AfterFrame();

  // The session so far, ending in the state the game is in now.
  Replay Finish() const;
  // Finish(), written to `path` (--record); false after one error line.
  bool WriteTo(const std::string& path) const;

 private:
  void Add(ReplayEvent event);
  void NoteRunStart();
  void EndRun();

  engine::Runtime& runtime_;
  std::optional<ReplayLibrary> library_;
  Replay replay_;
  std::vector<ReplayEvent> pending_;
  glm::ivec2 screen_;
  float frameTime_;
  bool raceBeforeFrame_ = false;
  bool loadedThisFrame_ = false;
  // The run under way: where it began and its mode's best score then.
  int64_t runStart_ = -1;
  std::optional<engine::SettingValue> bestAtStart_;
};

}  // namespace app
