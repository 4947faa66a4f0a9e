// A recorded session: where it started (the seed, the random state, the options that shape play, the
// statics and the saved progress) and everything that reached the game, frame by frame, with a check
// of the game's state every second and a digest of where it ended. The replay recorder fills one as
// the game runs; the replay player feeds one back; the codec turns one into a file and back.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/session/desktop_controls.h"
#include "assets/application_state.h"
#include "platform/ads/local_ad_network.h"
#include "platform/input/input.h"
#include "platform/settings/setting_value.h"
#include "platform/system/system_language.h"

namespace app {

struct ReplayStart {
  // The build that recorded it, so a replay that strays can say whether another build is the reason.
  std::string build;
  uint64_t seed = 0;
  uint64_t randomState = 0;
  std::string scene;
  engine::Language language = engine::Language::English;
  engine::LocalAdMode ads = engine::LocalAdMode::Fill;
  // The window's keyboard and gamepad (or the autopilot) worked the on-screen controls, so the
  // player runs the same overlay every frame; the automation driver works them directly.
  bool desktopControls = false;
  glm::ivec2 screen{1920, 1080};
  game::ApplicationStatics statics;
  std::vector<std::pair<std::string, engine::SettingValue>> settings;
};

// What reached the game before a frame, each kind as the live loop handed it over.
struct ReplayKey {
  engine::Key key;
  bool down;
  friend bool operator==(const ReplayKey&, const ReplayKey&) = default;
};
// Positions in pixels of the screen the recording was made on (its size comes as a ReplayScreen).
struct ReplayPointer {
  engine::Input::PointerEvent::Phase phase;
  engine::Input::PointerId pointer;
  glm::vec2 position;
  friend bool operator==(const ReplayPointer&, const ReplayPointer&) = default;
};
struct ReplayScreen {
  glm::ivec2 size;
  friend bool operator==(const ReplayScreen&, const ReplayScreen&) = default;
};
// The frame time from this frame on.
struct ReplayFrameTime {
  float seconds;
  friend bool operator==(const ReplayFrameTime&, const ReplayFrameTime&) = default;
};
// A mouse press or a touch took the focus ring away.
struct ReplayFocusHidden {
  friend bool operator==(const ReplayFocusHidden&, const ReplayFocusHidden&) = default;
};
// The player's attention went elsewhere (the window lost focus, was minimised or sent to the
// background), which pauses a run in progress.
struct ReplayRunPaused {
  friend bool operator==(const ReplayRunPaused&, const ReplayRunPaused&) = default;
};
// An automation request that changes the game, as its line.
struct ReplayRequest {
  std::string line;
  friend bool operator==(const ReplayRequest&, const ReplayRequest&) = default;
};
using ReplayEvent = std::variant<ReplayKey, ReplayPointer, ReplayScreen, ReplayFrameTime, ReplayFocusHidden,
                                 ControlCommands, ReplayRequest, ReplayRunPaused>;

// The same events before each of `frames` consecutive frames from `frame` on (a key held, a joystick
// kept leaning), so a long steady stretch is one record.
struct ReplayRecord {
  int64_t frame = 0;
  int64_t frames = 1;
  std::vector<ReplayEvent> events;
};

struct Replay {
  static constexpr int64_t kCheckpointFrames = 60;

  ReplayStart start;
  float frameTime = 1.0f / 60;
  int64_t frameCount = 0;
  std::vector<ReplayRecord> records;
  // The low half of the state's digest after every kCheckpointFrames frames.
  std::vector<uint32_t> checkpoints;
  uint64_t digest = 0;
  // Where the run this replay keeps began (its race scene loaded), so a window can skip what came
  // before; -1 when it keeps a whole session.
  int64_t runStartFrame = -1;
};

}  // namespace app
