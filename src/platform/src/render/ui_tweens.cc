/*
 * Turns animator triggers and the pointer's state into short changes of scale, sideways shift and
 * opacity for UI objects. Update notes when triggers fired and works out a pose for each active
 * animator under a canvas; FollowPointer adds poses for held and hovered buttons to the same list;
 * Apply reads that list to place and fade one object. Update empties the list, so it has to run
 * before FollowPointer in a frame, and Apply after both.
 */
#include "platform/render/ui_tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

// How far through a tween started `age` seconds ago, 0 to 1; below 0 it has not begun.
double Progress(double age, double seconds) {
  return age < 0 ? -1 : std::min(age / seconds, 1.0);
}

}  // namespace

void UiTweens::Update(const std::vector<Animator*>& animators, double now) {
  playing_.clear();
  for (auto& [key, watched] : watched_) watched.present = false;
  for (const Animator* animator : animators) {
    Watched& watched = watched_[{animator, animator->creationIndex()}];
    watched.present = true;
    Notice(watched, *animator, now);
    if (!animator->isActiveAndEnabled()) {
      // Forgets the running tweens and the openness but keeps what was already seen, so triggers
      // noticed up to now don't play once the animator is enabled again.
      watched = {.firedSeen = watched.firedSeen, .present = true};
      continue;
    }
    const Pose pose = PoseAt(watched, now);
    if (pose.atRest()) continue;
    const GameObject& object = animator->gameObject();
    if (!object.GetComponentInParent<Canvas>()) continue;  // a 3D model's animator: nothing to tween
    playing_.push_back({&object, RectTransform::ScreenRectOf(object), pose});
  }
  // Entries not marked above belong to animators no longer in the list; their pointers serve only
  // as keys here and are not followed.
  std::erase_if(watched_, [](const auto& item) { return !item.second.present; });
}

void UiTweens::FollowPointer(const std::vector<UiDrawItem>& items) {
  for (const UiDrawItem& item : items) {
    // The button's own face, once: its image on the button's object.
    if (!item.image || !item.control || &item.image->gameObject() != &item.control->gameObject()) continue;
    // Pressed wins over hovered, so a held button shrinks even with the mouse on it.
    const float scale = item.control->pressed() ? 1 - kHeldSqueeze : item.hovered ? 1 + kHoverGrowth : 1;
    if (scale != 1) playing_.push_back({&item.control->gameObject(), item.rect, {.scale = scale}});
  }
}

void UiTweens::Notice(Watched& watched, const Animator& animator, double now) const {
  animator.ForEachFiredSince(watched.firedSeen, [&](const std::string& trigger) {
    if (trigger == "click") watched.clickedAt = now;
    if (trigger == "yes") watched.poppedAt = now;
    if (std::find(shakeTriggers_.begin(), shakeTriggers_.end(), trigger) != shakeTriggers_.end())
      watched.shookAt = now;
    // Leaves only the lambda; the triggers after this one are still looked at.
    if (trigger != "open" && trigger != "close") return;
    watched.openness = trigger == "open" ? Openness::Opening : Openness::Closing;
    watched.openedOrClosedAt = now;
  });
}

UiTweens::Pose UiTweens::PoseAt(const Watched& watched, double now) {
  Pose pose;
  // Half a sine wave: no squeeze at either end and the full kClickSqueeze at progress 0.5, so the
  // scale never jumps.
  const double click = Progress(now - watched.clickedAt, kClickSeconds);
  if (click >= 0 && click < 1)
    pose.scale *= 1 - kClickSqueeze * static_cast<float>(std::sin(glm::pi<double>() * click));
  const double pop = Progress(now - watched.poppedAt, kPopSeconds);
  if (pop >= 0 && pop < 1)
    pose.scale *= 1 + kPopGrowth * static_cast<float>(std::sin(glm::pi<double>() * pop));
  // A shake that dies away, like a head shaken "no".
  const double shake = Progress(now - watched.shookAt, kShakeSeconds);
  if (shake >= 0 && shake < 1)
    pose.shift = kShakeWidth *
                 static_cast<float>((1 - shake) * std::sin(glm::two_pi<double>() * kShakeSwings * shake));

  const double change = Progress(now - watched.openedOrClosedAt, kOpenSeconds);
  const bool opening = watched.openness == Openness::Opening;
  // A finished opening is back at rest, but a finished closing goes on with shown at 0, which
  // keeps the group invisible.
  if (watched.openness == Openness::Rest || change < 0 || (opening && change >= 1)) return pose;
  // Eased out when opening and in when closing: quick where the group is nearly out of sight.
  const auto shown = static_cast<float>(opening ? 1 - (1 - change) * (1 - change) : 1 - change * change);
  // At change 0.5 shown is 0.75 either way, so the scale is three quarters of the way from
  // kClosedScale to 1.
  pose.scale *= glm::mix(kClosedScale, 1.0f, shown);
  pose.opacity *= shown;
  return pose;
}

UiTweens::Look UiTweens::Apply(const GameObject& object, Rect rect) const {
  Look look{rect};
  if (playing_.empty()) return look;
  // Going up through the parents lets a group's tween carry everything inside it; several poses on
  // the way combine.
  for (const Transform* node = &object.transform(); node; node = node->parent()) {
    for (const Playing& playing : playing_) {
      if (playing.object != &node->gameObject()) continue;
      const glm::vec2 centre = playing.rect.center();
      const float scale = playing.pose.scale;
      // Scales about the playing object's centre, not this one's, so children keep their places in
      // the group: with centre 100 and scale 0.5, a left edge at 60 moves to 80.
      const glm::vec2 min = centre + (look.rect.min() - centre) * scale;
      // The shift is a fraction of the playing object's width, so everything within it moves by
      // the same distance.
      look.rect = {min.x + playing.pose.shift * playing.rect.width, min.y, look.rect.width * scale,
                   look.rect.height * scale};
      look.opacity *= playing.pose.opacity;
    }
  }
  return look;
}

}  // namespace engine
