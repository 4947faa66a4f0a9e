/*
 * Answers whether a component is running and passes its activation changes and sequences on to the
 * scene of its game object.
 */
#include "platform/core/component.h"

#include "core/sequence_runner.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace engine {

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_->activeInHierarchy() && !gameObject_->destroyed();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before creation only the flag changes, and the scene is not told.
  if (created_) gameObject_->scene().ReportActivation(*this);
}

void Component::StartSequence(Sequence sequence) {
  // A sequence started on a destroyed object is dropped silently.
  if (gameObject_->destroyed()) return;
  gameObject_->scene().sequences().Start(*this, std::move(sequence));
}

void Component::StopAllSequences() {
  gameObject_->scene().sequences().StopAll(*this);
}

}  // namespace engine
