// Writes down what is played, for its replays: when a race scene is about to be built, a snapshot of
// everything the run depends on (the random state, the statics, the advertising component's counters,
// the saved progress, the language, the screen); then before every frame whatever reached the game
// (the input's queued keys and pointer events, the desktop controls or the autopilot's commands, the
// automation driver's requests that change the game, the frame time and the screen size), a check of
// the state every second, and where it ended. Each run that ends (its race scene left) is kept in the
// library as the last run, and as the best of its endless mode when it raised that mode's best score.
// Memory holds the run under way and nothing more; with --record the whole session, from its start,
// streams to its file as it goes.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/replay/replay.h"
#include "app/replay/replay_library.h"
#include "app/replay/replay_stream.h"
#include "app/replay/replay_tape.h"
#include "app/session/app_options.h"
#include "platform/runtime/runtime.h"

namespace app {

class ReplayRecorder {
 public:
  // Call after CreateRuntime and before LoadFirstScene; the runtime must outlive the recorder's use.
  // `library` keeps ended runs; none keeps nothing. With options.record the session goes to that file.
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

  // Ends the --record file, when there is one; false, after one error line, when it was not written
  // whole.
  bool EndSession();

  // The bytes held in memory: the run under way, and what a recording has not written yet.
  size_t bytesHeld() const;
  // The run under way, ending in the state the game is in now; none between runs.
  std::optional<Replay> RunSoFar() const;

 private:
  ReplayStart Snapshot(std::string_view scene) const;
  void Add(ReplayEvent event);
  void StartPendingRun();
  void EndRun();
  // Logs once when a tape stops taking frames at a limit.
  void NoteFull(const ReplayTape& tape, bool wasFull, const char* what) const;

  engine::Runtime& runtime_;
  std::optional<ReplayLibrary> library_;
  ReplayStart session_;  // what every snapshot shares: the build, the seed, the options
  std::unique_ptr<ReplayStream> stream_;
  bool streamFailed_ = false;
  std::optional<ReplayTape> run_;
  // The run whose race scene was built this frame, taken just before it was.
  std::optional<ReplayStart> nextRun_;
  std::vector<ReplayEvent> pending_;
  glm::ivec2 screen_;
  float frameTime_;
  bool raceBeforeFrame_ = false;
  bool loadedThisFrame_ = false;
  // The run's mode's best score when it began.
  std::optional<engine::SettingValue> bestAtStart_;
};

}  // namespace app
