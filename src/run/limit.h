// The recycling volume behind the craft: whatever the road carries past it is switched off, which
// returns it to its pool.
#pragma once

#include "platform/core/component.h"

namespace game {

class Limit : public engine::Component {
 public:
  void OnTriggerEnter(engine::BoxCollider& other) override;
};

}  // namespace game
