// Says on the results screen why the run ended. The race's own outcome overlay lies beneath the
// results, so the screen that closes the run carries the reason itself.
#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "platform/core/component.h"

namespace engine {
class Label;
}

namespace game {

class OutcomeBanner : public engine::Component {
 public:
  engine::Label* label = nullptr;
  std::string crashText;
  std::string timeUpText;
  std::string unFinishText;
  std::string finishText;
  glm::vec4 failColor{1, 0.35f, 0.3f, 1};
  glm::vec4 passColor{0.35f, 0.9f, 0.45f, 1};

  // The craft's outcome flags are all set by the time the results screen opens.
  void OnStart() override;
};

}  // namespace game
