#include "run/outcome_banner.h"

#include <cassert>

#include "platform/ui/label.h"
#include "run/plane_controller.h"

namespace game {

void OutcomeBanner::OnStart() {
  assert(label && "the results screen's builder sets the banner's label");
  const PlaneController& craft = *PlaneController::Instance;
  // The same order in which the craft shows its outcome when the run ends.
  const std::string& text = craft.isCrash      ? crashText
                            : craft.isTimeUp   ? timeUpText
                            : craft.isFinish   ? finishText
                            : craft.isUnFinish ? unFinishText
                                               : crashText;
  label->SetText(text);
  label->color = craft.isFinish ? passColor : failColor;
}

}  // namespace game
