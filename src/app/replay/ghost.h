// The best run of the endless mode being flown, replayed beside the player's as a see-through craft.
// When a race of an endless mode is built and the "ghost" setting is on, the mode's kept best replay
// starts in a second runtime of its own (a scratch store in memory, no window, recorded sound, its own
// random numbers), and every frame in which the player's run goes on it plays one recorded frame; its
// craft's pose is then laid onto a copy in the player's scene that nothing collides with or hears.
// The player's run is the same to the bit with or without it. When the replay ends, or goes its own
// way, the copy fades out where it last flew.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/automation/automation_driver.h"
#include "app/replay/replay.h"
#include "app/replay/replay_library.h"
#include "app/replay/replay_player.h"
#include "app/session/frame_driver.h"
#include "assets/ghost_craft.h"
#include "platform/runtime/runtime.h"

namespace app {

class Ghost {
 public:
  // Seconds the copy takes to fade once its replay has ended.
  static constexpr float kFadeSeconds = 1;

  // Watches the player's scene loads; `player` must outlive the ghost's use.
  Ghost(engine::Runtime& player, ReplayLibrary library);
  ~Ghost();
  Ghost(const Ghost&) = delete;
  Ghost& operator=(const Ghost&) = delete;

  // Around each of the player's frames, with the player's context current: before, a race just built
  // starts its ghost; after, the ghost plays its next frame (only if the player's run went on: not
  // while it is paused or an advert covers it) and its copy follows.
  void BeforeFrame();
  void AfterFrame();

  // The ghost's replay is playing.
  bool running() const { return playback_.has_value(); }
  // The copy in the player's scene, while there is one.
  const game::assets::GhostCraft* craft() const { return craft_ ? &*craft_ : nullptr; }
  // For the automation driver's state: whether it runs, the frames it played, its copy's placement
  // and how much of it shows.
  nlohmann::json Describe() const;
  // Adds Describe() to the driver's `state` answers, as "ghost"; the ghost must outlive the driver's
  // use.
  void ShowInState(AutomationDriver& driver) const;

 private:
  // The mode's kept best run when the setting asks for a ghost; nothing, after one line when there
  // should have been one, when there is none.
  std::optional<Replay> BestRun() const;
  void Start();
  void NoteWhenTheRunIsLeft();
  // Lets the ghost's world go; the copy stays and fades.
  void Stop();
  void Play();
  void Fade();

  engine::Runtime& player_;
  ReplayLibrary library_;
  // Set by the player's scene builds, taken by the next frame.
  bool sceneBuilt_ = false;
  bool raceBuilt_ = false;
  // The ghost's world, in the order it is made; each part uses the ones before it.
  std::optional<Replay> replay_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::optional<ReplayPlayer> playback_;
  std::optional<FrameDriver> frames_;
  int64_t framesPlayed_ = 0;
  // The ghost's world built another scene: its run is over, whatever its replay does after.
  bool runLeft_ = false;
  std::optional<game::assets::GhostCraft> craft_;
  float shown_ = 1;
};

}  // namespace app
