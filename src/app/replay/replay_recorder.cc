#include "app/replay/replay_recorder.h"

#include <nlohmann/json.hpp>

#include "app/replay/replay_codec.h"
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

bool ChangesTheGameAtOnce(std::string_view cmd) {
  for (std::string_view kept :
       {"tap", "joystick", "slider", "settings.set", "ads", "activate", "seed", "load"})
    if (cmd == kept) return true;
  return false;
}

}  // namespace

ReplayRecorder::ReplayRecorder(engine::Runtime& runtime, const AppOptions& options, bool desktopControls,
                               std::optional<ReplayLibrary> library)
    : runtime_(runtime), library_(std::move(library)), frameTime_(options.dt) {
  ReplayStart& start = replay_.start;
  start.build = std::string("jetlane ") + engine::build_settings::kVersion;
  start.seed = options.seed.value_or(0);
  start.randomState = engine::Random::State();
  start.scene = options.scene.empty() ? game::StartSceneName() : options.scene;
  start.language = runtime.language().language();
  start.ads = options.ads;
  start.desktopControls = desktopControls;
  screen_ = runtime.input().screenSize();
  start.screen = screen_;
  start.statics = game::CaptureApplicationState();
  start.settings = runtime.settings().Rows();
  replay_.frameTime = frameTime_;
  runtime.scene().AddEndOfFrameHook([this](bool sceneLoaded) { loadedThisFrame_ |= sceneLoaded; });
  if (start.scene == game::kRaceScene) NoteRunStart();
}

void ReplayRecorder::NoteRunStart() {
  runStart_ = replay_.frameCount;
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
  if (kept != ControlCommands{}) Add(kept);
}

void ReplayRecorder::NoteRequest(std::string_view line) {
  const nlohmann::json request = nlohmann::json::parse(line, nullptr, false);
  if (!request.is_object()) return;
  const auto cmd = request.find("cmd");
  if (cmd == request.end() || !cmd->is_string() || !ChangesTheGameAtOnce(cmd->get<std::string>())) return;
  if (line.size() > ReplayCodec::kMaxText) return;
  Add(ReplayRequest{std::string(line)});
}

void ReplayRecorder::Add(ReplayEvent event) {
  pending_.push_back(std::move(event));
}

void ReplayRecorder::BeforeFrame(float deltaTime) {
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

  const int64_t frame = replay_.frameCount++;
  raceBeforeFrame_ = runtime_.scene().activeSceneName() == game::kRaceScene;
  loadedThisFrame_ = false;
  if (events.empty()) return;
  std::vector<ReplayRecord>& records = replay_.records;
  // A steady stretch (a key held, the joystick kept leaning) stays one record.
  if (!records.empty() && records.back().frame + records.back().frames == frame &&
      records.back().events == events) {
    ++records.back().frames;
    return;
  }
  records.push_back({frame, 1, std::move(events)});
}

void ReplayRecorder::AfterFrame() {
  if (replay_.frameCount % Replay::kCheckpointFrames == 0)
    replay_.checkpoints.push_back(static_cast<uint32_t>(game::RunDigest()));
  if (!loadedThisFrame_) return;
  if (raceBeforeFrame_) EndRun();
  if (runtime_.scene().activeSceneName() == game::kRaceScene) NoteRunStart();
}

void ReplayRecorder::EndRun() {
  if (!library_) return;
  Replay run = Finish();
  run.runStartFrame = runStart_;
  library_->Keep("last", run);
  const int mode = RunMode(runtime_.settings());
  const auto best = BestKeyOf(mode);
  if (best && runtime_.settings().Find(*best) != bestAtStart_)
    library_->Keep(mode == 1 ? "best1" : "best2", run);
}

Replay ReplayRecorder::Finish() const {
  Replay replay = replay_;
  replay.digest = game::RunDigest();
  return replay;
}

bool ReplayRecorder::WriteTo(const std::string& path) const {
  if (!WriteReplayFile(path, Finish())) return false;
  engine::Log::Info("Replay written to " + path);
  return true;
}

}  // namespace app
