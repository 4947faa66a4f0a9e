/*
 * Turns what reaches the game between frames into tapes that can be played back. Up to two tapes
 * run side by side: a stream of the whole session when a record path is given, and one in memory
 * for the race under way. Events noted during play wait in a queue until the next BeforeFrame,
 * which joins them with screen, frame time and input changes and hands the same list to both
 * tapes. AfterFrame then takes the checks, closes a finished race and opens the next, so the two
 * must be called in pairs around a frame.
 */
#include "app/replay/replay_recorder.h"

#include <nlohmann/json.hpp>

#include "app/replay/replay_codec.h"
#include "app/replay/replay_limits.h"
#include "assets/run_digest.h"
#include "assets/scenes.h"
#include "build_settings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "services/run_mode.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"

namespace app {
namespace {

// The endless modes' best-score keys by mode; the career keeps none.
std::optional<std::string_view> BestKeyOf(int mode) {
  const std::optional<game::IntKey> best = game::BestScoreKey(game::RunModeOf(mode));
  if (!best) return std::nullopt;
  return best->name;
}

int RunMode(const engine::SettingsStore& settings) {
  return settings.GetInt(game::kMod.key.name, game::kMod.defaultValue);
}

// The names match exactly, so a new driver command that changes the game directly has to be added
// here, or replays will run without it.
bool ChangesTheGameAtOnce(std::string_view cmd) {
  for (std::string_view kept :
       {"tap", "joystick", "slider", "settings.set", "ads", "activate", "seed", "load"})
    if (cmd == kept) return true;
  return false;
}

uint64_t Digest() {
  return game::RunDigest();
}

}  // namespace

ReplayRecorder::ReplayRecorder(engine::Runtime& runtime, const AppOptions& options, bool desktopControls,
                               std::optional<ReplayLibrary> library)
    : runtime_(runtime), library_(std::move(library)), frameTime_(options.dt) {
  session_.build = std::string("jetlane ") + engine::build_settings::kVersion;
  session_.seed = options.seed.value_or(0);
  session_.ads = options.ads;
  session_.desktopControls = desktopControls;
  screen_ = runtime.input().screenSize();
  if (!options.record.empty()) {
    stream_ = ReplayStream::Open(
        options.record, Snapshot(options.scene.empty() ? game::StartSceneName() : options.scene), frameTime_);
    // Remembered so that EndSession can tell a recording that failed to open from a session that
    // asked for none.
    streamFailed_ = !stream_;
  }
  runtime.scene().AddEndOfFrameHook([this](bool sceneLoaded) { loadedThisFrame_ |= sceneLoaded; });
  // Taken before the build so that a replay repeats the random numbers and changes the build
  // makes. It only waits in nextRun_, because a race being left may still have its last frame to
  // finish on run_.
  runtime.scene().AddBeforeBuildHook([this](std::string_view scene) {
    if (scene == game::kRaceScene) nextRun_ = Snapshot(scene);
  });
}

ReplayStart ReplayRecorder::Snapshot(std::string_view scene) const {
  ReplayStart start = session_;
  start.randomState = engine::Random::State();
  start.scene = std::string(scene);
  start.language = runtime_.language().language();
  start.screen = runtime_.input().screenSize();
  start.statics = game::CaptureApplicationState();
  start.adverts = game::CaptureAdvertCounters();
  start.settings = runtime_.settings().Rows();
  return start;
}

// AfterFrame calls this after EndRun, since emplace would drop a tape still in use. The best score
// is read now, at the start, for EndRun to compare against.
void ReplayRecorder::StartPendingRun() {
  if (!nextRun_) return;
  run_.emplace(std::move(*nextRun_), frameTime_);
  nextRun_.reset();
  const auto best = BestKeyOf(RunMode(runtime_.settings()));
  bestAtStart_ = best ? runtime_.settings().Find(*best) : std::nullopt;
}

void ReplayRecorder::NoteFocusHidden() {
  Add(ReplayFocusHidden{});
}

void ReplayRecorder::NoteRunPaused() {
  Add(ReplayRunPaused{});
}

void ReplayRecorder::NoteControls(const ControlCommands& commands) {
  ControlCommands kept = commands;
  kept.backKey.reset();  // it reaches the game as a key, which the input's queue keeps
  // Idle controls add no event, so a frame without input costs the tape no record.
  if (kept != ControlCommands{}) Add(kept);
}

void ReplayRecorder::NoteRequest(std::string_view line) {
  // The driver refuses a longer line, so it never reaches the game.
  if (line.size() > replay_limits::kMaxRequestBytes) return;
  const nlohmann::json request = nlohmann::json::parse(line, nullptr, false);
  if (!request.is_object()) return;
  const auto cmd = request.find("cmd");
  if (cmd == request.end() || !cmd->is_string() || !ChangesTheGameAtOnce(cmd->get<std::string>())) return;
  Add(ReplayRequest{std::string(line)});
}

void ReplayRecorder::Add(ReplayEvent event) {
  pending_.push_back(std::move(event));
}

void ReplayRecorder::NoteFull(const ReplayTape& tape, bool wasFull, const char* what) const {
  if (wasFull || !tape.full()) return;
  engine::Log::Error("Replays: " + std::string(what) + " stops at frame " +
                     std::to_string(tape.frameCount()) + ", as much as one replay holds");
}

// Call while the input's queues still hold the frame's events. The screen size goes in first,
// ahead of the pointer positions that belong to it.
void ReplayRecorder::BeforeFrame(float deltaTime) {
  StartPendingRun();  // a first scene that is the race
  std::vector<ReplayEvent> events;
  const glm::ivec2 screen = runtime_.input().screenSize();
  if (screen != screen_) events.emplace_back(ReplayScreen{screen});
  screen_ = screen;
  if (deltaTime != frameTime_) events.emplace_back(ReplayFrameTime{deltaTime});
  frameTime_ = deltaTime;
  for (ReplayEvent& event : pending_) events.push_back(std::move(event));
  pending_.clear();
  for (const engine::Input::KeyEvent& key : runtime_.input().queuedKeys())
    events.emplace_back(ReplayKey{key.key, key.down});
  for (const engine::Input::PointerEvent& pointer : runtime_.input().queuedPointerEvents())
    events.emplace_back(ReplayPointer{pointer.phase, pointer.pointer, pointer.position});

  // Read now because the frame may switch scenes, and AfterFrame has to know which one it started
  // in.
  raceBeforeFrame_ = runtime_.scene().activeSceneName() == game::kRaceScene;
  loadedThisFrame_ = false;
  if (stream_) {
    const bool wasFull = stream_->tape().full();
    stream_->tape().Frame(run_ ? events : std::move(events), Digest);
    NoteFull(stream_->tape(), wasFull, "the recording");
  }
  if (run_) {
    const bool wasFull = run_->full();
    run_->Frame(std::move(events), Digest);
    NoteFull(*run_, wasFull, "the run's replay");
  }
}

void ReplayRecorder::AfterFrame() {
  // Both tapes may be due a check after the same frame: the state is digested once.
  std::optional<uint64_t> digest;
  const ReplayTape::Digest once = [&digest] {
    if (!digest) digest = Digest();
    return *digest;
  };
  if (stream_) {
    stream_->tape().AfterFrame(once);
    stream_->AfterFrame();
  }
  if (run_) run_->AfterFrame(once);
  // Ending comes before starting: on a restart both happen in this frame, and the old tape must be
  // filed before the new one takes its place. A race entered from another scene skips EndRun, as
  // raceBeforeFrame_ is false.
  if (loadedThisFrame_ && raceBeforeFrame_) EndRun();
  StartPendingRun();
}

void ReplayRecorder::EndRun() {
  if (!run_) return;
  // Encoded as it went; framed once, whether it is kept once or twice.
  const std::string bytes = run_->File(Digest());
  run_.reset();
  if (!library_) return;
  library_->Keep("last", bytes);
  const int mode = RunMode(runtime_.settings());
  const auto best = BestKeyOf(mode);
  // A change is enough: 1200 at the start and 1500 now keeps the run, and so does a first score
  // where none was stored. The dereference needs BestNameOf to know each mode that has a
  // best-score key.
  if (best && runtime_.settings().Find(*best) != bestAtStart_)
    library_->Keep(*ReplayLibrary::BestNameOf(mode), bytes);
}

bool ReplayRecorder::EndSession() {
  if (!stream_) return !streamFailed_;
  const bool written = stream_->Close(Digest());
  stream_.reset();
  return written;
}

size_t ReplayRecorder::bytesHeld() const {
  size_t pending = 0;
  for (const ReplayEvent& event : pending_) pending += ReplayCodec::EncodedSizeBound(event);
  return pending + (run_ ? run_->bytesHeld() : 0) + (stream_ ? stream_->tape().bytesHeld() : 0);
}

std::optional<Replay> ReplayRecorder::RunSoFar() const {
  if (!run_) return std::nullopt;
  // Goes through the file's own encoding and back, so the caller gets what a reader of the file
  // would, and the run carries on untouched.
  return ReplayCodec::Decode(run_->File(Digest())).replay;
}

}  // namespace app
