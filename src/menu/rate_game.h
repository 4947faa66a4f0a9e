// The rate prompt: a small overlay asking the player to rate the game on its store page, shown at
// most once in an installation's life. Either answer removes it.
#pragma once

#include "platform/core/component.h"
#include "services/translations.h"

namespace engine {
class Label;
}

namespace game {

class RateGame : public engine::Component {
 public:
  // What DilAta writes, label by label in the order it writes them.
  static const ScreenTexts<3, 4> kLabelTexts;

  engine::Label* rateAskText = nullptr;
  engine::Label* rateUsText = nullptr;
  engine::Label* yesBtnText = nullptr;
  engine::Label* notNowText = nullptr;

  void OnStart() override { DilAta(); }

  void YesRate();
  void NotNow();

 private:
  void DilAta();
};

}  // namespace game
