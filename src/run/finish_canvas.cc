/*
 * Prices a finished run into money and banks it without waiting for a button. OnStart fills the
 * mode's corner with either the best score or the career level, then CalculateMoney prices each
 * row, judges the mission and adds the total to the wallet. The buttons start sequences that
 * spread their steps over time. The double reward comes back through payout_ and adds the same
 * total again, while both exits share LeaveRun and the leaving_ flag.
 */
#include "run/finish_canvas.h"

#include <algorithm>
#include <cassert>

#include "menu/menu_controller.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/wiring.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "run/game_canvas.h"
#include "run/plane_controller.h"
#include "run/plane_trigger.h"
#include "services/button_click.h"
#include "services/reklam_script.h"
#include "services/run_mode.h"
#include "services/scene_names.h"
#include "services/ses_obje.h"
#include "services/wallet.h"

namespace game {
namespace {

// One priced row of the screen: the figure as shown, and the money it earns, which it returns.
int PriceRow(engine::Label& figure, engine::Label& money, const engine::ShortText& shown, int earned) {
  figure.SetText(shown);
  money.SetText(engine::IntText(earned));
  return earned;
}

}  // namespace

void FinishCanvas::OnCreate() {
  KeepFirstInstance();
}

void FinishCanvas::OnStart() {
  assert(engine::AllSet(restartAnim, forwardAnim, levelContainer, hsContainer, newHighText, reklamIzleBtn, x2,
                        yourHighText, highText, distanceText, disMonText, goldText, goldMonText, speedText,
                        speedMonText, makasText, makasMontext, tersSeritText, tersMonText, finalMonText,
                        levelText, totalMoneyText, ektraMoneyText, finalImg, okOrNoLevelImg, loadingScreen) &&
         "FinishCanvas: ResultsScreenTemplate's builder must set every row, mark and button");
  payout_.Register(ReklamScript::Reward::IkiKat, [this] { IkiKatOdul(); });
  loadingScreen->SetActive(false);
  // Read before anything else, because the corner chosen below and the mission check in
  // CalculateMoney both go by it.
  i = Read(kMod);
  yourHighText->SetText(engine::IntText(engine::TruncateToInt(GameCanvas::Instance->score)));
  // A mode without a best-score key shows the career level instead.
  if (const std::optional<IntKey> best = BestScoreKey(RunModeOf(i))) {
    levelContainer->SetActive(false);
    hsContainer->SetActive(true);
    HighScore(*best);
  } else {
    levelContainer->SetActive(true);
    levelText->SetText(engine::IntText(ReadCareerLevel(kOynananLevel)));
    hsContainer->SetActive(false);
  }
  CalculateMoney();
}

void FinishCanvas::HighScore(IntKey bestKey) {
  const int runScore = engine::TruncateToInt(GameCanvas::Instance->score);
  const int best = Has(bestKey) ? Read(bestKey, 0) : 0;
  // Strictly greater, so equalling the best counts as a new one: 500 against a saved 500 shows the
  // new-best mark and plays the victory sound.
  if (best > runScore) {
    SesObje::Instance->GameOverSesi();
    highText->SetText(engine::IntText(best));
    return;
  }
  newHighText->SetActive(true);
  highText->SetText(engine::IntText(runScore));
  Write(bestKey, runScore);
  SesObje::Instance->VictorySesi();
}

void FinishCanvas::CalculateMoney() {
  const GameCanvas& run = *GameCanvas::Instance;
  d = run.distance;
  // The fraction is dropped after multiplying, so 2.37 km earns 23, not 20.
  dM = PriceRow(*distanceText, *disMonText, engine::OneDecimalText(d).Append(" km"),
                engine::TruncateToInt(d * 10));
  g = run.gold;
  gM = PriceRow(*goldText, *goldMonText, engine::IntText(g), g * 5);
  s = run.highSpeedTimer;
  sM = PriceRow(*speedText, *speedMonText, engine::OneDecimalText(s).Append(" s"),
                engine::TruncateToInt(s * 2));
  // Without a PlaneTrigger the row is priced as no near misses.
  m = PlaneTrigger::Instance ? PlaneTrigger::Instance->makasCount : 0;
  mM = PriceRow(*makasText, *makasMontext, engine::IntText(m), m * 3);
  t = run.tersSeritTimer;
  tM = PriceRow(*tersSeritText, *tersMonText, engine::OneDecimalText(t).Append(" s"),
                engine::TruncateToInt(t * 3));

  fM = 0;
  if (HasMission(RunModeOf(i))) {
    // Passing takes both the finish and the stars: with gorevStar at 3, reaching the finish with 2
    // still fails.
    const bool passed = PlaneController::Instance->isFinish && run.toplananStar >= run.gorevStar;
    if (passed) {
      // The top of the ladder is played again and again once reached.
      Write(kLevel.key, std::min(ReadCareerLevel(kOynananLevel) + 1, kHighestCareerLevel));
      fM = 100;
      finalMonText->SetText(engine::IntText(fM));
      ShowMark(okSprite);
    } else {
      ShowMark(noSprite);
      SesObje::Instance->GameOverSesi();
    }
  }
  // Each row has already been cut to whole money, so the total matches the rows on screen: 12
  // gold, 4 near misses and a passed mission add 60 + 12 + 100 = 172.
  totalMoney = dM + gM + sM + mM + tM + fM;
  totalMoneyText->SetText(engine::IntText(totalMoney));
  ektraMoneyText->SetText(engine::ShortText("+").AppendInt(totalMoney));
  AddMoney(totalMoney);
}

void FinishCanvas::ShowMark(const std::string& sprite) {
  // Both marks get the same sprite and are switched on only here, so a mode without a mission
  // leaves them as they were.
  for (engine::Image* mark : {finalImg, okOrNoLevelImg}) {
    mark->sprite = sprite;
    mark->gameObject().SetActive(true);
  }
}

void FinishCanvas::ReklamIzleBtn() {
  StartSequence(ReklamIzleRun());
}
void FinishCanvas::IkiKatOdul() {
  StartSequence(IkiKatOdulRun());
}

void FinishCanvas::Forward() {
  // The flag is shared with Restart, so pressing either exit shuts out the other too, until
  // LeaveRun clears it after a failed load.
  if (leaving_) return;
  leaving_ = true;
  StartSequence(ForwardRun());
}

void FinishCanvas::Restart() {
  if (leaving_) return;
  leaving_ = true;
  StartSequence(RestartRun());
}

engine::Sequence FinishCanvas::ReklamIzleRun() {
  PlayClick(reklamIzleBtn->GetComponent<engine::Animator>());
  co_await engine::WaitSeconds(0.25f);
  // Set before the advert is requested, so it is already true when ShowRewardedAd runs.
  ReklamScript::Instance->ikiKatReklamMi = true;
  ReklamScript::Instance->ShowRewardedAd();
}

engine::Sequence FinishCanvas::IkiKatOdulRun() {
  watchedVideoAd = true;
  // CalculateMoney has banked this total once, so a run worth 172 has now paid 344. It comes
  // before the first wait, so the payment does not depend on the x2 display running to its end.
  AddMoney(totalMoney);
  reklamIzleBtn->SetActive(false);
  x2->SetActive(true);
  co_await engine::WaitSeconds(0.5f);
  SesObje::Instance->StarSesi();
  co_await engine::WaitSeconds(1.5f);
  // The long long factor keeps the doubling from overflowing an int.
  totalMoneyText->SetText(engine::IntText(2LL * totalMoney));
  x2->SetActive(false);
}

engine::Sequence FinishCanvas::ForwardRun() {
  return LeaveRun(true);
}

engine::Sequence FinishCanvas::RestartRun() {
  return LeaveRun(false);
}

engine::Sequence FinishCanvas::LeaveRun(bool toMenu) {
  PlayClick(toMenu ? forwardAnim : restartAnim);
  co_await engine::WaitSeconds(0.2f);
  loadingScreen->SetActive(true);
  SesObje::Instance->myAudio->Stop();
  co_await engine::WaitSeconds(2);
  ReklamScript& ads = *ReklamScript::Instance;
  // Counts exits of both kinds, including those that show no advert.
  ++ads.reklamSirasi;
  // A continue after the double reward has had its advert already.
  const bool interstitialAllowed = !toMenu || !watchedVideoAd;
  // Every second exit has a turn: a count of 4 may show an advert, 5 does not. A turn held back is
  // not saved up, as the count has already moved on.
  if (ads.reklamSirasi % 2 == 0 && interstitialAllowed) ads.ShowInterstitialAd();
  co_await engine::WaitSeconds(0.1f);
  if (toMenu) MenuController::isOyundan() = true;
  engine::SceneManager::LoadScene(toMenu ? kMenuScene : kRaceScene);
  // A scene that cannot load (logged already) leaves the player here, free to choose again.
  if (!engine::Scene::Get().loadPending()) {
    loadingScreen->SetActive(false);
    leaving_ = false;
  }
}

}  // namespace game
