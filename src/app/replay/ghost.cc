#include "app/replay/ghost.h"

#include <string>

#include "app/session/startup.h"
#include "assets/run_pause.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"

namespace app {
namespace {

using game::assets::CraftPose;
using game::assets::GhostCraft;

// The pose of the craft in `world`'s race.
std::optional<CraftPose> PoseIn(engine::Runtime& world) {
  const engine::Context::Scope current(world.context());
  return GhostCraft::Read();
}

nlohmann::json Vector(glm::vec3 v) {
  return nlohmann::json::array({v.x, v.y, v.z});
}

}  // namespace

Ghost::Ghost(engine::Runtime& player, ReplayLibrary library) : player_(player), library_(std::move(library)) {
  player.scene().AddBeforeBuildHook([this](std::string_view scene) {
    // The copy went with the scene it was in.
    craft_.reset();
    sceneBuilt_ = true;
    raceBuilt_ = scene == game::kRaceScene;
  });
}

Ghost::~Ghost() {
  Stop();
}

void Ghost::BeforeFrame() {
  if (!sceneBuilt_) return;
  sceneBuilt_ = false;
  Stop();
  if (raceBuilt_) Start();
}

void Ghost::Start() {
  if (game::Read(game::kGhost) != 1) return;
  const std::optional<std::string_view> best = ReplayLibrary::BestNameOf(game::Read(game::kMod));
  if (!best) return;
  const std::filesystem::path path = library_.PathOf(*best);
  ReplayFile file = LoadReplayFile(path);
  if (file.missing) return engine::Log::Info("Ghost: no best run of this mode yet (" + path.string() + ")");
  if (file.replay && file.replay->start.scene != game::kRaceScene) {
    file.replay.reset();
    file.error = "it is not a run's replay";
  }
  if (!file.replay) return engine::Log::Error("Ghost: none this run, " + path.string() + ": " + file.error);
  replay_ = std::move(file.replay);
  AppOptions headless;
  headless.headless = true;
  runtime_ = ReplayPlayer::StartRuntime(*replay_, headless, Face::Headless);
  const std::optional<CraftPose> pose = runtime_ ? PoseIn(*runtime_) : std::nullopt;
  if (!pose) {
    Stop();
    return engine::Log::Error("Ghost: none this run, " + path.string() + " does not start a race");
  }
  {
    // Its lines are the best run's own, heard once already when it was flown.
    const engine::Context::Scope ghostWorld(runtime_->context());
    engine::Log::SetContextSink([](engine::LogLevel, std::string_view) {});
  }
  runLeft_ = false;
  runtime_->scene().AddBeforeBuildHook([this](std::string_view) { runLeft_ = true; });
  playback_.emplace(*replay_, *runtime_, Face::Headless);
  frames_.emplace(*runtime_);
  framesPlayed_ = 0;
  craft_.emplace(pose->aircraft);
  craft_->Follow(*pose);
  shown_ = 1;
}

void Ghost::Stop() {
  frames_.reset();
  playback_.reset();
  runtime_.reset();
  replay_.reset();
}

void Ghost::AfterFrame() {
  if (sceneBuilt_ || !craft_ || !player_.sceneAdvances() || game::RunPaused()) return;
  if (running())
    Play();
  else
    Fade();
}

void Ghost::Play() {
  frames_->Step(*playback_);
  framesPlayed_ = playback_->frame();
  const std::optional<CraftPose> pose = runLeft_ ? std::nullopt : PoseIn(*runtime_);
  if (pose) craft_->Follow(*pose);
  if (!playback_->done() && pose) return;
  if (playback_->strayed())
    engine::Log::Info("Ghost: the best run's replay went its own way after frame " +
                      std::to_string(framesPlayed_) + "; the ghost stops there");
  Stop();
}

void Ghost::Fade() {
  if (shown_ <= 0) return;
  shown_ -= engine::Time::deltaTime() / kFadeSeconds;
  craft_->SetShown(shown_);
}

nlohmann::json Ghost::Describe() const {
  nlohmann::json state = {{"running", running()}, {"frame", framesPlayed_}};
  if (!craft_) return state;
  const engine::GameObject& root = craft_->root();
  state["shown"] = root.activeInHierarchy() ? std::max(shown_, 0.0f) : 0.0f;
  state["position"] = Vector(root.transform().position());
  return state;
}

}  // namespace app
