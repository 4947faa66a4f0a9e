// The mode screen, the last stop before a run: career (through its mission panel), endless one-way
// and endless two-way, with the current level and both best scores. Its career targets are statics:
// the mission computed in the menu is what the race scene plays, and a restart plays the same
// mission again. The fifth start press of an installation shows the rate prompt instead of a run.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "services/translations.h"

namespace engine {
class Animator;
class GameObject;
class Label;
}  // namespace engine

namespace game {

class ModEkran : public engine::Component {
 public:
  // What DilAta writes, label by label in the order it writes them.
  static const ScreenTexts<6, 7> kLabelTexts;

  // The buttons' animation controllers: the three start buttons and the mission panel's two.
  engine::Animator* careerAnim = nullptr;
  engine::Animator* oneWayAnim = nullptr;
  engine::Animator* twoWayAnim = nullptr;
  engine::Animator* goAnim = nullptr;
  engine::Animator* closeAnim = nullptr;
  engine::GameObject* gorevCanvas = nullptr;
  engine::ObjectTemplate rateUsTemplate;

  static inline float distanceG = 2400;
  static inline float timeG = 92;
  static inline int starG = 5;

  engine::Label* levelText = nullptr;
  engine::Label* oneHighScoreText = nullptr;
  engine::Label* twoHighScoreText = nullptr;
  // The mission panel's figures; any left unset is skipped.
  engine::Label* distanceText = nullptr;
  engine::Label* timeText = nullptr;
  engine::Label* starText = nullptr;
  engine::Label* gorevLevelText = nullptr;
  // Captions the screen localises.
  engine::Label* finishText = nullptr;
  engine::Label* inText = nullptr;
  engine::Label* collectText = nullptr;
  engine::Label* gameModeText = nullptr;
  engine::Label* careerText = nullptr;
  engine::Label* endlessText = nullptr;
  engine::Label* highScoreText = nullptr;

  // The rate prompt was just shown, so the start that showed it is dropped.
  bool isRate = false;

  void OnStart() override;

  void CareerBtn();
  void CloseBtn();
  void GoBtn();
  void OneWayBtn();
  void TwoWayBtn();

  void DilAta();
  // Computes the mission of the stored "Level" into the statics, records the level being played and
  // fills the mission panel.
  void GorevHesap();
  // Counts a start press; the fifth of the installation shows the rate prompt.
  void Rate();

  static void ResetMission();
  // The mission statics of a career level (GorevHesap's, without the panel).
  static void SetMission(int level);

 private:
  engine::Sequence CareerRun();
  engine::Sequence CloseRun();
  engine::Sequence ModRun(int gorevNo, engine::Animator* anim);
};

}  // namespace game
