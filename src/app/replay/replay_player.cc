/*
 * Plays a recorded replay against a runtime and tells whether the game still behaves as it did.
 * StartRuntime first rebuilds the recorded starting state. Then, for each frame, BeforeFrame feeds
 * in the recorded events and returns the frame's duration, the caller runs the frame, and
 * AfterFrame compares the game's digest with the recorded ones. The three share frame_, the number
 * of frames finished, so they must be called in strict turn. Verdict and Report sum up the outcome
 * at the end.
 */
#include "app/replay/replay_player.h"

#include <cinttypes>
#include <cstdio>
#include <type_traits>

#include "app/replay/replay_library.h"
#include "assets/application_state.h"
#include "assets/run_digest.h"
#include "assets/run_pause.h"
#include "build_settings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace app {
namespace {

std::string Hex(uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

}  // namespace

std::string ReplayPlayer::Seconds(int64_t frame) const {
  char seconds[32];
  // Uses the replay's starting frame time throughout, so recorded changes of frame time do not
  // count. Frame 90 at 1/60 s gives "1.50".
  std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(frame) * replay_.frameTime);
  return seconds;
}

std::optional<Replay> ReplayPlayer::Read(const AppOptions& options) {
  return ReadReplayFile(ReplayLibrary(DataFolder(options)).PathOf(options.replay));
}

std::unique_ptr<engine::Runtime> ReplayPlayer::StartRuntime(const Replay& replay, const AppOptions& options,
                                                            Face face, LogLines lines) {
  AppOptions start = options;
  start.seed = replay.start.seed;
  start.scene = replay.start.scene;
  start.ads = replay.start.ads;
  start.dt = replay.frameTime;
  // The recorded settings go into a store in memory, which the new runtime is given as its
  // settings.
  auto scratch = engine::SettingsStore::InMemory();
  for (const auto& [key, value] : replay.start.settings) {
    if (value.type == engine::SettingType::Int)
      scratch->SetInt(key, value.AsInt());
    else
      scratch->SetFloat(key, value.AsFloat());
  }
  std::unique_ptr<engine::Runtime> runtime = CreateRuntime(start, face, std::move(scratch));
  // Makes the new runtime's context the current one for the calls below that take no runtime, such
  // as Random::SetState.
  const engine::Context::Scope current(runtime->context());
  if (lines == LogLines::CapturedOnly) engine::Log::SetContextSink([](engine::LogLevel, std::string_view) {});
  runtime->language().Override(replay.start.language);
  game::RestoreApplicationState(replay.start.statics);
  // Set before the first scene loads, so that random draws made while it loads continue from the
  // recorded state.
  engine::Random::SetState(replay.start.randomState);
  // Without a window the recorded size is simply adopted. With one the window keeps its own size,
  // and ToScreen scales the pointer positions instead.
  if (face == Face::Headless) {
    runtime->input().SetScreenSize(replay.start.screen.x, replay.start.screen.y);
    runtime->ui().SetScreenSize(replay.start.screen.x, replay.start.screen.y);
  }
  if (!LoadFirstScene(*runtime, start)) return nullptr;
  // The component that holds them is made with the scene, or was already there when it was recorded.
  game::RestoreAdvertCounters(replay.start.adverts);
  return runtime;
}

ReplayPlayer::ReplayPlayer(const Replay& replay, engine::Runtime& runtime, Face face)
    : replay_(replay),
      runtime_(runtime),
      face_(face),
      driver_(runtime, replay.frameTime),
      frameTime_(replay.frameTime),
      recordedScreen_(replay.start.screen) {
  driver_.SetFrameRunner([] {});  // the player runs the frames
}

float ReplayPlayer::BeforeFrame() {
  // Without desktop controls the mode counts as settled from the start, so UpdateMode is not
  // called; otherwise it is called exactly once a frame.
  bool modeUpdated = !replay_.start.desktopControls;
  const auto updateMode = [&] {
    if (!modeUpdated) overlay_.UpdateMode(runtime_);
    modeUpdated = true;
  };
  // Drops records whose run has ended. One at frame 10 for 5 frames covers 10 to 14 and is passed
  // over once frame_ is 15.
  while (nextRecord_ < replay_.records.size() &&
         replay_.records[nextRecord_].frame + replay_.records[nextRecord_].frames <= frame_)
    ++nextRecord_;
  if (nextRecord_ < replay_.records.size() && replay_.records[nextRecord_].frame <= frame_) {
    // A record stays current for its whole run, so its events are applied again on every frame of
    // it.
    for (const ReplayEvent& event : replay_.records[nextRecord_].events) {
      // The live loop settles the controls' mode after the screen, the frame time and a hidden focus.
      if (!std::holds_alternative<ReplayScreen>(event) && !std::holds_alternative<ReplayFrameTime>(event) &&
          !std::holds_alternative<ReplayFocusHidden>(event) &&
          !std::holds_alternative<ReplayRunPaused>(event))
        updateMode();
      Apply(event);
    }
  }
  // Covers frames with no events, or with only those that come before the mode is settled.
  updateMode();
  return frameTime_;
}

void ReplayPlayer::Apply(const ReplayEvent& event) {
  std::visit(
      [this](const auto& e) {
        using T = std::decay_t<decltype(e)>;
        using Phase = engine::Input::PointerEvent::Phase;
        if constexpr (std::is_same_v<T, ReplayKey>) {
          runtime_.input().SetKey(e.key, e.down);
        } else if constexpr (std::is_same_v<T, ReplayPointer>) {
          const glm::vec2 at = ToScreen(e.position);
          if (e.phase == Phase::Down) runtime_.input().PointerDown(e.pointer, at);
          if (e.phase == Phase::Move) runtime_.input().PointerMove(e.pointer, at);
          if (e.phase == Phase::Up) runtime_.input().PointerUp(e.pointer, at);
        } else if constexpr (std::is_same_v<T, ReplayScreen>) {
          // Kept for a windowed player too, since later pointer positions are relative to this
          // size.
          recordedScreen_ = e.size;
          if (face_ == Face::Headless) {
            runtime_.input().SetScreenSize(e.size.x, e.size.y);
            runtime_.ui().SetScreenSize(e.size.x, e.size.y);
          }
        } else if constexpr (std::is_same_v<T, ReplayFrameTime>) {
          // Stays in force until another such event replaces it.
          frameTime_ = e.seconds;
        } else if constexpr (std::is_same_v<T, ReplayFocusHidden>) {
          runtime_.ui().focus().Hide();
        } else if constexpr (std::is_same_v<T, ReplayRunPaused>) {
          game::PauseRunInProgress();
        } else if constexpr (std::is_same_v<T, ControlCommands>) {
          overlay_.Apply(e, runtime_);
        } else {
          driver_.Handle(e.line);
        }
      },
      event);
}

glm::vec2 ReplayPlayer::ToScreen(glm::vec2 recorded) const {
  if (face_ == Face::Headless) return recorded;
  // A recorded x of 400 on a screen 800 wide lands at 800 in a window 1600 wide: 400 * 1600 / 800.
  return recorded * runtime_.input().screenSize() / glm::vec2(recordedScreen_);
}

void ReplayPlayer::AfterFrame() {
  ++frame_;
  constexpr int64_t kEvery = Replay::kCheckpointFrames;
  if (frame_ % kEvery == 0) {
    // frame_ has already been advanced, so the first checkpoint, after kEvery frames, has index 0.
    // Checkpoints hold the low 32 bits of the digest.
    const auto index = static_cast<size_t>(frame_ / kEvery - 1);
    if (index < replay_.checkpoints.size() &&
        replay_.checkpoints[index] != static_cast<uint32_t>(game::RunDigest()))
      return Diverged(frame_ - kEvery);
  }
  // The full 64-bit digest is compared only at the end of a complete recording. Subtracting one
  // first names an earlier checkpoint even when the end falls on one: were kEvery 60, frame 150
  // would give 120 and frame 120 would give 60.
  if (frame_ == replay_.frameCount && replay_.complete && game::RunDigest() != replay_.digest)
    Diverged((frame_ - 1) / kEvery * kEvery);
}

void ReplayPlayer::Diverged(int64_t lastAlike) {
  const std::string build = std::string("jetlane ") + engine::build_settings::kVersion;
  // Differing build names are offered as the explanation; with equal ones the message blames this
  // build's playback.
  const std::string why = replay_.start.build == build
                              ? "this build does not play it as it was recorded"
                              : "it was recorded by " + replay_.start.build + " and this is " + build;
  mismatch_ = "The replay went its own way between frames " + std::to_string(lastAlike) + " and " +
              std::to_string(frame_) + " (" + Seconds(lastAlike) + " s in): " + why;
}

std::string ReplayPlayer::Verdict() const {
  // A mismatch comes first, since it outweighs how far the replay got.
  if (mismatch_) return *mismatch_;
  if (frame_ < replay_.frameCount)
    return "The replay stopped at frame " + std::to_string(frame_) + " of " +
           std::to_string(replay_.frameCount);
  if (!replay_.complete)
    return "The replay stops at frame " + std::to_string(frame_) + " (" + Seconds(frame_) +
           " s in), where its file ends: the recording was cut short there, and it kept to it until then";
  return "The replay ended as recorded: " + std::to_string(frame_) + " frames, digest " + Hex(replay_.digest);
}

}  // namespace app

namespace app {

int ReplayPlayer::Report() const {
  // Success, reported as 0, takes all three: no mismatch, every frame played and a complete
  // recording. A cut-short recording gives 1 even if it matched as far as it went.
  const bool asRecorded = !mismatch_ && frame_ >= replay_.frameCount && replay_.complete;
  if (!asRecorded) {
    engine::Log::Error(Verdict());
    return 1;
  }
  // The answer to what the player asked for, so it shows on a quiet terminal too.
  engine::Log::Info(Verdict());
  std::printf("%s\n", Verdict().c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace app
