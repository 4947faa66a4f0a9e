/*
 * Turns newly fired clicks into short squeezes. Update compares each animator's trigger record
 * with how much of it was seen before, then rebuilds the list of squeezes in progress; Apply only
 * reads that list, so it shows the state as of the last Update.
 */
#include "platform/render/ui_tweens.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void UiTweens::Update(const std::vector<const Animator*>& animators, double now) {
  playing_.clear();
  for (auto& [key, watched] : watched_) watched.present = false;
  for (const Animator* animator : animators) {
    const std::vector<std::string>& fired = animator->firedTriggers();
    // Clicks from before the animator came into sight are old news: a panel shown again does not
    // replay the click that hid it.
    const auto [found, firstSight] = watched_.try_emplace({animator, animator->creationIndex()});
    Watched& watched = found->second;
    if (firstSight) watched.firedSeen = fired.size();
    watched.present = true;
    if (fired.size() < watched.firedSeen) watched.firedSeen = 0;  // the record was cleared
    for (size_t i = watched.firedSeen; i < fired.size(); ++i)
      if (fired[i] == "click") watched.clickedAt = now;
    watched.firedSeen = fired.size();

    const double age = now - watched.clickedAt;
    if (age < 0 || age >= kClickSeconds) continue;
    // Half a sine wave: the scale leaves 1, reaches 0.9 after 0.1 s and is back near 1 as the 0.2
    // s run out, so neither end jumps.
    const float depth = static_cast<float>(std::sin(glm::pi<double>() * age / kClickSeconds));
    const GameObject& object = animator->gameObject();
    playing_.push_back({&object, RectTransform::ScreenRectOf(object), 1 - kClickSqueeze * depth});
  }
  // An animator left out of this call loses its entry, which is what makes its return a first
  // sight.
  std::erase_if(watched_, [](const auto& item) { return !item.second.present; });
}

Rect UiTweens::Apply(const GameObject& object, Rect rect) const {
  if (playing_.empty()) return rect;
  // The first match going up wins and ends the search, so nested squeezes do not multiply.
  for (const Transform* node = &object.transform(); node; node = node->parent()) {
    for (const Playing& playing : playing_) {
      if (playing.object != &node->gameObject()) continue;
      const glm::vec2 centre = playing.rect.center();
      const glm::vec2 min = centre + (rect.min() - centre) * playing.scale;
      return {min.x, min.y, rect.width * playing.scale, rect.height * playing.scale};
    }
  }
  return rect;
}

}  // namespace engine
