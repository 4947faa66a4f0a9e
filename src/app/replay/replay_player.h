// Plays a recorded run or session back: starts the game where the recording started (a run's race
// scene loaded directly, with the snapshot taken as it was built), on a scratch store in memory (a replay
// never banks money, writes a best score or touches the player's saved progress), feeds every frame what
// reached the game then, and checks the state against the recording every second and at the end, saying in
// one line where it went its own way.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/automation/automation_driver.h"
#include "app/replay/replay.h"
#include "app/session/app_options.h"
#include "app/session/control_overlay_driver.h"
#include "app/session/startup.h"
#include "platform/runtime/runtime.h"

namespace app {

class ReplayPlayer {
 public:
  // The replay --replay names: a file, or one the game kept in the data folder ("last", "best1",
  // "best2"); nothing, after one line saying why, when it cannot be read.
  static std::optional<Replay> Read(const AppOptions& options);
  // The game as the recording found it; `options` gives what a replay does not decide (the window's
  // settings, --data-dir is never used). Null, after saying why, when it cannot start. With
  // CapturedOnly its game's log lines, from the first, are kept for reading but printed nowhere.
  enum class LogLines { Printed, CapturedOnly };
  static std::unique_ptr<engine::Runtime> StartRuntime(const Replay& replay, const AppOptions& options,
                                                       Face face, LogLines lines = LogLines::Printed);

  // In a window the screen is the window's and the recorded pointer positions are scaled to it;
  // headless, the screen is the recorded one, so the replay is exact.
  ReplayPlayer(const Replay& replay, engine::Runtime& runtime, Face face);

  bool done() const { return frame_ >= replay_.frameCount || mismatch_.has_value(); }
  // Frames played so far.
  int64_t frame() const { return frame_; }
  // The state no longer matched the recording at a check.
  bool strayed() const { return mismatch_.has_value(); }
  // Before the next frame: what reached the game then goes in; returns that frame's time.
  float BeforeFrame();
  // After it: compares the state at each checkpoint and at the end.
  void AfterFrame();
  // Where the replay went its own way; nothing while it keeps to the recording.
  // One line for the terminal once done.
  std::string Verdict() const;
  // Logs the verdict; the program's exit code (1 when the replay did not end as recorded).
  int Report() const;

 private:
  void Apply(const ReplayEvent& event);
  // The state still matched the recording after `lastAlike` frames and no longer does now.
  void Diverged(int64_t lastAlike);
  glm::vec2 ToScreen(glm::vec2 recorded) const;
  // Frame `frame`'s time into the replay, as the verdicts give it.
  std::string Seconds(int64_t frame) const;

  const Replay& replay_;
  engine::Runtime& runtime_;
  Face face_;
  AutomationDriver driver_;
  ControlOverlayDriver overlay_;
  size_t nextRecord_ = 0;
  int64_t frame_ = 0;
  float frameTime_;
  glm::ivec2 recordedScreen_;
  std::optional<std::string> mismatch_;
};

}  // namespace app
