/*
 * Plays the stored best run in a second runtime and lays its craft's pose onto a copy in the
 * player's scene. The scene hook only leaves flags; BeforeFrame acts on them by dropping the old
 * world and starting a new one, and AfterFrame then plays one recorded frame or fades the copy.
 * The copy outlives the replay's world, which is why the two are released separately.
 */
#include "app/replay/ghost.h"

#include <algorithm>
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
  // The read goes to whichever context is current, so the other world's is made current for the
  // length of this call.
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
    // The world is swapped at the next BeforeFrame, not here in the middle of a scene build.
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

std::optional<Replay> Ghost::BestRun() const {
  if (game::Read(game::kGhost) != 1) return std::nullopt;
  const std::optional<std::string_view> best = ReplayLibrary::BestNameOf(game::Read(game::kMod));
  if (!best) return std::nullopt;
  const std::filesystem::path path = library_.PathOf(*best);
  ReplayFile file = LoadReplayFile(path);
  if (file.missing) {
    engine::Log::Info("Ghost: no best run of this mode yet (" + path.string() + ")");
    return std::nullopt;
  }
  // A replay that starts in another scene has no race to show, so it is dropped and reported like
  // an unreadable file.
  if (file.replay && file.replay->start.scene != game::kRaceScene) {
    file.replay.reset();
    file.error = "it is not a run's replay";
  }
  if (!file.replay) engine::Log::Error("Ghost: none this run, " + path.string() + ": " + file.error);
  return std::move(file.replay);
}

void Ghost::Start() {
  replay_ = BestRun();
  if (!replay_) return;
  AppOptions headless;
  headless.headless = true;
  // Its lines are the best run's own, heard once already when it was flown.
  runtime_ =
      ReplayPlayer::StartRuntime(*replay_, headless, Face::Headless, ReplayPlayer::LogLines::CapturedOnly);
  const std::optional<CraftPose> pose = runtime_ ? PoseIn(*runtime_) : std::nullopt;
  // Covers both a runtime that did not start and one without a craft to read.
  if (!pose) {
    Stop();
    engine::Log::Error("Ghost: none this run, its best run's replay builds no race");
    return;
  }
  // Added after the replay's own race is built, so only a later build marks the run as left.
  NoteWhenTheRunIsLeft();
  playback_.emplace(*replay_, *runtime_, Face::Headless);
  frames_.emplace(*runtime_);
  framesPlayed_ = 0;
  craft_.emplace(pose->aircraft);
  craft_->Follow(*pose);
  shown_ = 1;
}

void Ghost::NoteWhenTheRunIsLeft() {
  runLeft_ = false;
  runtime_->scene().AddBeforeBuildHook([this](std::string_view) { runLeft_ = true; });
}

// Released in the reverse of the order they were made, since each part uses the ones before it.
// framesPlayed_ stays, so Describe can still report it.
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
  // Checked after the step, because that very frame may have built another scene, whose pose must
  // not be followed.
  const std::optional<CraftPose> pose = runLeft_ ? std::nullopt : PoseIn(*runtime_);
  if (pose) craft_->Follow(*pose);
  // The last frame's pose has been laid on by now, so the copy fades from where the run ended.
  if (!playback_->done() && pose) return;
  if (playback_->strayed())
    engine::Log::Info("Ghost: the best run's replay went its own way after frame " +
                      std::to_string(framesPlayed_) + "; the ghost stops there");
  Stop();
}

void Ghost::Fade() {
  if (shown_ <= 0) return;
  // With a fade of 1 second, a frame of 0.25 takes a quarter off, so four such frames hide the
  // copy. The last step may pass below 0, which Describe clamps.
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

void Ghost::ShowInState(AutomationDriver& driver) const {
  driver.SetStateAddition([this](nlohmann::json& state) { state["ghost"] = Describe(); });
}

}  // namespace app
