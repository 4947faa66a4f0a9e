#include "platform/anim/fold_out.h"

#include <cassert>
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"

namespace engine {

void FoldOut::OnCreate() {
  assert(animator && content && "FoldOut: the scene builder must give it its animator and its content");
  triggersSeen_ = animator->firedTriggers().size();
  content->SetActive(startOpen);
}

// Read after the frame's updates, so a press in any moment of the frame shows by the frame's end; of
// several triggers in one frame the last one holds.
void FoldOut::OnAfterFrame() {
  animator->ForEachFiredSince(triggersSeen_, [this](const std::string& trigger) {
    if (trigger == "open") content->SetActive(true);
    if (trigger == "close") content->SetActive(false);
  });
}

}  // namespace engine
