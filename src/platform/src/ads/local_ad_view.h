// What the local ad network puts on the screen: the banner strip, or a full-screen advert counting
// down to its end. It tells the network when it is gone, so the network never reaches a view that a
// scene teardown has already deleted.
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"

namespace engine {

class Label;

class LocalAdView : public Component {
 public:
  // The full-screen advert's countdown; the banner has none.
  Label* countdown = nullptr;
  float secondsLeft = 0;
  std::string endedText;
  std::function<void()> countdownEnded;
  std::function<void()> gone;

  ~LocalAdView() override;
  // The countdown, run by the network: the scene's frames stand still while the advert shows.
  void Advance(float realSeconds);
};

}  // namespace engine
