#include "app/automation/autopilot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string_view>

#include "app/session/control_overlay_driver.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_joystick.h"
#include "services/scene_names.h"

namespace app {
namespace {

// The steering box of the craft's position, a little inside its walls.
constexpr float kReachX = 9.5f;
constexpr float kReachY = 4.5f;
// Room kept around the craft's box, for the volumes' own movement between looks.
constexpr float kMargin = 0.45f;
// Closing speeds below this are taken as this, so a vehicle riding along still counts as ahead.
constexpr float kSlowestClosing = 8;
// Open road: nothing met for this long on the line flown, so the nitro is safe.
constexpr float kNitroClearSeconds = 2.5f;
// What keeping to the chosen line is worth against a line a little better elsewhere.
constexpr float kKeepLineBonus = 15;
// How hard the stick leans per unit still to go.
constexpr float kSteerGain = 1.5f;
// The craft glides towards a point this far out along the way the stick leans, at a share of the
// distance a second that grows with its agility: learnt as it flies, from a first-start aircraft's
// share at cruise.
constexpr float kGlideTarget = 15;
constexpr float kGlideRate = 0.45f;
// How much each look at the craft's glide moves the estimate.
constexpr float kGlideLearning = 0.3f;

// Seconds to glide from a to b along one axis at full lean.
float GlideSeconds(float a, float b, float rate) {
  if (std::abs(b - a) < 1e-3f) return 0;
  const float target = b > a ? kGlideTarget : -kGlideTarget;
  return std::log((target - a) / (target - b)) / rate;
}

struct Tagged {
  std::string_view tag;
  int kind;  // 0 hazard, 1 pickup, 2 near miss
  float value;
};

constexpr Tagged kTags[] = {
    {game::tags::kEnemy, 0, 0},    {game::tags::kEngel, 0, 0}, {game::tags::kGold, 1, 1},
    {game::tags::kStar, 1, 4},     {game::tags::kKalp, 1, 2},  {game::tags::kNos, 1, 1.5f},
    {game::tags::kMakas, 2, 0.6f},
};

engine::Bounds MovedTo(const engine::Bounds& box, glm::vec2 from, glm::vec2 to) {
  const glm::vec3 shift(to.x - from.x, to.y - from.y, 0);
  return {box.min + shift - glm::vec3(kMargin, kMargin, 0), box.max + shift + glm::vec3(kMargin, kMargin, 0)};
}

bool CrossSectionsMeet(const engine::Bounds& a, const engine::Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void Autopilot::Fly(engine::Runtime& runtime, float deltaTime, ControlCommands& commands) {
  auto* joystick = widgets_.Find<engine::VirtualJoystick>(runtime, game::objects::kMoveJoystick);
  engine::GameObject* craft = runtime.scene().FindWithTag(game::tags::kPlayer);
  if (!joystick || !craft || !runtime.ui().CanPress(*joystick)) {
    if (nitroHeld_) commands.nitroUp = true;
    nitroHeld_ = false;
    untilDecision_ = 0;
    return;
  }
  if (auto* throttle = widgets_.Find<engine::Slider>(runtime, game::objects::kThrottleSlider);
      throttle && throttle->value() < 1)
    commands.throttleChange = 1;
  sinceLook_ += deltaTime;
  sinceDecision_ += deltaTime;
  untilDecision_ -= deltaTime;
  if (untilDecision_ > 0) return;
  untilDecision_ += kDecisionSeconds;

  if (abandoned_) {
    Steer({0, -1}, commands);
    if (nitroHeld_) commands.nitroUp = true;
    nitroHeld_ = false;
    return;
  }
  Look(*craft);
  const auto* volume = craft->GetComponent<engine::BoxCollider>();
  if (!volume) return;
  const glm::vec3 position = craft->transform().position();
  const glm::vec2 at(position.x, position.y);
  LearnGlide(at.x);
  const Choice choice = Choose(volume->worldBounds(), at);
  target_ = choice.place;

  const glm::vec2 toGo = choice.place - at;
  // A nimbler craft needs less lean for the same way, and would overshoot with more.
  glm::vec2 direction =
      glm::clamp(toGo * (kSteerGain * kGlideRate / glideRate_), glm::vec2(-1), glm::vec2(1));
  Steer(direction, commands);

  const bool openRoad = ClearFor(MovedTo(volume->worldBounds(), at, at)) > kNitroClearSeconds &&
                        choice.clearFor > kNitroClearSeconds;
  if (openRoad != nitroHeld_) (openRoad ? commands.nitroDown : commands.nitroUp) = true;
  nitroHeld_ = openRoad;
}

void Autopilot::Look(const engine::GameObject& craft) {
  seen_.clear();
  nowZ_.clear();
  const float craftZ = craft.transform().position().z;
  for (const engine::BoxCollider* volume : engine::BoxCollider::All()) {
    if (!volume->isActiveAndEnabled()) continue;
    const std::string_view tag = volume->gameObject().tag();
    const Tagged* known = nullptr;
    for (const Tagged& t : kTags)
      if (t.tag == tag) known = &t;
    if (!known) continue;
    const engine::Bounds box = volume->worldBounds();
    if (box.max.z < craftZ - 3) continue;  // behind
    nowZ_.push_back({volume, box.center().z});
    float closing = kSlowestClosing;
    if (const auto last = std::lower_bound(lastZ_.begin(), lastZ_.end(), LastZ{volume, 0}, LastZ::ByVolume);
        last != lastZ_.end() && last->volume == volume && sinceLook_ > 0)
      closing = std::max((last->z - box.center().z) / sinceLook_, kSlowestClosing);
    seen_.push_back({box, closing, static_cast<Seen::Kind>(known->kind), known->value});
  }
  std::sort(nowZ_.begin(), nowZ_.end(), LastZ::ByVolume);
  std::swap(lastZ_, nowZ_);
  sinceLook_ = 0;
}

float Autopilot::ClearFor(const engine::Bounds& box) const {
  float clear = kLookAheadSeconds;
  for (const Seen& seen : seen_) {
    if (seen.kind != Seen::Kind::Hazard || !CrossSectionsMeet(box, seen.box)) continue;
    const float gap = seen.box.min.z - box.max.z;
    if (seen.box.max.z < box.min.z) continue;  // gone past
    clear = std::min(clear, std::max(gap, 0.0f) / seen.closing);
  }
  return clear;
}

float Autopilot::Gain(const engine::Bounds& box) const {
  float gain = 0;
  for (const Seen& seen : seen_) {
    if (seen.kind == Seen::Kind::Hazard || !CrossSectionsMeet(box, seen.box)) continue;
    const float seconds = std::max(seen.box.min.z - box.max.z, 0.0f) / seen.closing;
    if (seconds < kLookAheadSeconds) gain += seen.value / (1 + seconds);
  }
  return gain;
}

void Autopilot::LearnGlide(float x) {
  const float lean = direction_.x;
  const float left = (lean > 0 ? kGlideTarget : -kGlideTarget) - lastX_;
  // Only a clear lean away from the walls, where the craft glides freely, says how it glides.
  if (std::abs(lean) >= 0.3f && std::abs(x) < kReachX && sinceDecision_ > 0) {
    const float observed = (x - lastX_) / (left * std::abs(lean) * sinceDecision_);
    if (observed > 0.05f && observed < 5) glideRate_ += kGlideLearning * (observed - glideRate_);
  }
  lastX_ = x;
  sinceDecision_ = 0;
}

void Autopilot::Steer(glm::vec2 direction, ControlCommands& commands) {
  // Tenths are as fine as a thumb is, and keep a recording small.
  direction = glm::round(direction * 10.0f) / 10.0f;
  if (direction != direction_) commands.joystick = direction;
  direction_ = direction;
}

Autopilot::Choice Autopilot::Choose(const engine::Bounds& craftBox, glm::vec2 at) const {
  Choice best{at, -1};
  float bestScore = -1e9f;
  for (float x = -kReachX; x <= kReachX + 1e-3f; x += kReachX / 6) {
    for (float y = -kReachY; y <= kReachY + 1e-3f; y += kReachY / 3) {
      const glm::vec2 place(x, y);
      const engine::Bounds box = MovedTo(craftBox, at, place);
      // The way there is flown too: the box swept from here to there must stay clear as long.
      const engine::Bounds halfway = MovedTo(craftBox, at, (at + place) * 0.5f);
      const float clear = std::min(ClearFor(box), ClearFor(halfway) + 0.3f);
      const float reach = std::max(GlideSeconds(at.x, x, glideRate_), GlideSeconds(at.y, y, glideRate_));
      float score = std::min(clear, kLookAheadSeconds) * 40 + Gain(box) * 6 - reach * 8;
      // A hand that keeps to its line, rather than twitching between two as good.
      if (glm::distance(place, target_) < 1.0f) score += kKeepLineBonus;
      if (clear < reach + 0.3f) score -= 400;
      if (score > bestScore) {
        bestScore = score;
        best = {place, clear};
      }
    }
  }
  return best;
}

}  // namespace app
