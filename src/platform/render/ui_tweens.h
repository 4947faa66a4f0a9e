// Short built-in animations for well-known animator triggers, played by the renderer alone: "click"
// squeezes a button and everything on it for a moment. Nothing reads them back, so no game logic can
// come to depend on them.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/ui/rect.h"

namespace engine {

class Animator;
class GameObject;

class UiTweens {
 public:
  static constexpr double kClickSeconds = 0.2;
  static constexpr float kClickSqueeze = 0.1f;  // the share a click takes off the size at its deepest

  // Starts a tween for every "click" fired since the last call; `now` is in seconds.
  void Update(const std::vector<const Animator*>& animators, double now);
  // Where a rectangle drawn for the object goes: squeezed about the centre of the nearest clicked
  // ancestor-or-self, or left as it is.
  Rect Apply(const GameObject& object, Rect rect) const;

 private:
  struct Watched {
    size_t firedSeen = 0;
    double clickedAt = -1e9;
    bool present = false;
  };
  struct Playing {
    const GameObject* object;
    Rect rect;  // the animator's own rectangle, the centre the squeeze closes on
    float scale;
  };

  // By pointer and creation index, so a new animator on a freed one's address starts afresh.
  std::map<std::pair<const Animator*, uint64_t>, Watched> watched_;
  std::vector<Playing> playing_;
};

}  // namespace engine
