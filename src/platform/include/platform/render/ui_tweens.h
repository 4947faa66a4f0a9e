// Short built-in animations for well-known animator triggers, played by the renderer alone: "click"
// squeezes a button and everything on it for a moment, "open" grows and fades a panel or group in,
// and "close" shrinks and fades it out, where it stays until it is opened again or hidden. A purchase
// made ("yes") pops its button; one refused ("no") shakes it from side to side, as does any trigger
// the game names a refusal of its own (`AlsoShakeOn`). Buttons grow under the mouse and give under a
// finger. Nothing reads them back, so no game logic can
// come to depend on them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/rect.h"
#include "platform/ui/ui_draw_item.h"

namespace engine {

class Animator;
class GameObject;

class UiTweens {
 public:
  static constexpr double kClickSeconds = 0.2;
  static constexpr float kClickSqueeze = 0.1f;  // the share a click takes off the size at its deepest
  static constexpr double kOpenSeconds = 0.2;   // "open" and "close" alike
  static constexpr float kClosedScale = 0.6f;   // the size a closed group shrinks to, as it fades out
  static constexpr double kPopSeconds = 0.25;
  static constexpr float kPopGrowth = 0.12f;  // the share a pop adds to the size at its largest
  static constexpr double kShakeSeconds = 0.4;
  static constexpr float kShakeWidth = 0.05f;  // the share of its own width a shake moves at first
  static constexpr int kShakeSwings = 3;
  static constexpr float kHoverGrowth = 0.04f;
  static constexpr float kHeldSqueeze = 0.05f;

  // Where and how strongly something is drawn.
  struct Look {
    Rect rect;
    float opacity = 1;
  };

  // Every animator in the scene, shown or hidden, so a trigger fired in the frame a panel is shown
  // plays and one fired as it was hidden does not wait for it; `now` is in seconds. A hidden
  // animator's look is reset: shown again, it starts from rest, as it would in a fresh animator.
  void Update(const std::vector<Animator*>& animators, double now);
  // Buttons answer the pointer as well: a little larger while the mouse rests on one, a little
  // smaller while it is held down. Called after Update with the frame's draw list.
  void FollowPointer(const std::vector<UiDrawItem>& items);
  // A trigger of the game's own that shakes like "no".
  void AlsoShakeOn(std::string trigger) { shakeTriggers_.push_back(std::move(trigger)); }
  // A rectangle drawn for the object, with the tweens of it and its ancestors applied: each scales
  // about the centre of its own animator's rectangle and multiplies the opacity.
  Look Apply(const GameObject& object, Rect rect) const;

 private:
  enum class Openness { Rest, Opening, Closing };
  struct Pose {
    float scale = 1;
    float opacity = 1;
    float shift = 0;  // sideways, as a share of the animator's own width
    bool atRest() const { return scale == 1 && opacity == 1 && shift == 0; }
  };
  struct Watched {
    size_t firedSeen = 0;
    double clickedAt = -1e9;
    double poppedAt = -1e9;
    double shookAt = -1e9;
    Openness openness = Openness::Rest;
    double openedOrClosedAt = -1e9;
    bool present = false;
  };
  struct Playing {
    const GameObject* object;
    Rect rect;  // the animator's own rectangle, the centre its scaling closes on
    Pose pose;
  };

  void Notice(Watched& watched, const Animator& animator, double now) const;
  static Pose PoseAt(const Watched& watched, double now);

  // By pointer and creation index, so a new animator on a freed one's address starts afresh.
  std::map<std::pair<const Animator*, uint64_t>, Watched> watched_;
  std::vector<Playing> playing_;
  std::vector<std::string> shakeTriggers_{"no"};
};

}  // namespace engine
