// The results screen that closes every run: it prices the run into money and banks it at once, keeps
// the best score of each endless mode, judges a career level, offers an advert that pays the run's
// money again, and leaves for the garage or a new run.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/sequence.h"
#include "platform/core/shared_instance.h"
#include "services/reward_payout.h"
#include "services/settings_keys.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace game {

class FinishCanvas : public engine::Component, public engine::SharedInstance<FinishCanvas> {
 public:
  // The run's figures as priced: mode, counts, each line's money and the total.
  int i = 0;
  int g = 0;
  int m = 0;
  int dM = 0;
  int gM = 0;
  int sM = 0;
  int mM = 0;
  int tM = 0;
  int fM = 0;
  int totalMoney = 0;
  float d = 0;
  float s = 0;
  float t = 0;
  // The screen: buttons, the mode's corner, rows and marks.
  engine::Animator* restartAnim = nullptr;
  engine::Animator* forwardAnim = nullptr;
  engine::GameObject* levelContainer = nullptr;
  engine::GameObject* hsContainer = nullptr;
  engine::GameObject* newHighText = nullptr;
  engine::GameObject* reklamIzleBtn = nullptr;
  engine::GameObject* x2 = nullptr;
  engine::Label* yourHighText = nullptr;
  engine::Label* highText = nullptr;
  engine::Label* distanceText = nullptr;
  engine::Label* disMonText = nullptr;
  engine::Label* goldText = nullptr;
  engine::Label* goldMonText = nullptr;
  engine::Label* speedText = nullptr;
  engine::Label* speedMonText = nullptr;
  engine::Label* makasText = nullptr;
  engine::Label* makasMontext = nullptr;
  engine::Label* tersSeritText = nullptr;
  engine::Label* tersMonText = nullptr;
  engine::Label* finalMonText = nullptr;
  engine::Label* levelText = nullptr;
  engine::Label* totalMoneyText = nullptr;
  engine::Label* ektraMoneyText = nullptr;
  engine::Image* finalImg = nullptr;
  engine::Image* okOrNoLevelImg = nullptr;
  std::string okSprite;
  std::string noSprite;
  engine::GameObject* loadingScreen = nullptr;
  bool watchedVideoAd = false;

  void OnCreate() override;
  void OnStart() override;

  // Buttons.
  void ReklamIzleBtn();
  void Forward();
  void Restart();
  // The double reward, paid by the advertising component once the advert was watched.
  void IkiKatOdul();

 private:
  void HighScore(IntKey best);
  void CalculateMoney();
  void ShowMark(const std::string& sprite);

  engine::Sequence ReklamIzleRun();
  engine::Sequence IkiKatOdulRun();
  engine::Sequence ForwardRun();
  engine::Sequence RestartRun();
  // Both exits: the click, the loading screen, silence, the interstitial's turn, then the scene.
  engine::Sequence LeaveRun(bool toMenu);

  // An exit once begun ignores further presses, so a double tap counts one exit.
  bool leaving_ = false;
  // The reward advert this screen pays out, registered while it lives.
  RewardPayout payout_;
};

}  // namespace game
