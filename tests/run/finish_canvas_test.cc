/*
 * Ends races with chosen figures and checks what the results screen does with them: pricing,
 * banking, level and best-score saving, the two ways out, and the adverts tied to both. The tests
 * go through Finish(), which writes settings, starts a race, overwrites the live figures, calls
 * Finito() and steps once so the screen has read them. They then compare labels, saved values and
 * sound cues, or tap buttons and let time pass. ReklamScript's exit counter carries over from one
 * race to the next, so the advert tests depend on the order of their exits.
 */
#include "run/finish_canvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "assets/race_scene.h"
#include "menu/menu_controller.h"
#include "platform/ads/scripted_ad_network.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "run/plane_trigger.h"
#include "services/reklam_script.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The defaults describe an endless run in which nothing happened, so a test names only the figures
// it cares about. Mode 0 is the career; the other modes used here are endless.
struct RunFigures {
  int mode = 1;
  float score = 0;
  float distance = 0;
  int gold = 0;
  float highSpeed = 0;
  int nearMisses = 0;
  float oppositeLane = 0;
  bool finished = false;  // reached the career finish line
  int starsCollected = 0;
  int starsRequired = 2;
  // Null leaves the craft's flags as they are. It is applied after `finished`, so pointing it at
  // isFinish wins over finished = false.
  bool PlaneController::*outcome = nullptr;  // the craft's flag for how the run ended
};

class FinishCanvasTest : public testing_support::RaceTest {
 protected:
  // Plays a race whose figures are set as given, then brings up the results screen as the craft's
  // coming to rest would.
  FinishCanvas& Finish(const RunFigures& figures, const std::function<void()>& prepare = {}) {
    // The mode is written before prepare() runs, so a test's own settings are added to it and
    // could replace it.
    StartRace([&] {
      Write(kMod.key, figures.mode);
      if (prepare) prepare();
    });
    // The figures are set only after StartRace, on the objects of the race now running. Near
    // misses are the exception to the hub: they are counted on PlaneTrigger.
    GameCanvas& hub = run();
    hub.score = figures.score;
    hub.distance = figures.distance;
    hub.gold = figures.gold;
    hub.highSpeedTimer = figures.highSpeed;
    hub.tersSeritTimer = figures.oppositeLane;
    hub.toplananStar = figures.starsCollected;
    hub.gorevStar = figures.starsRequired;
    PlaneTrigger::Instance->makasCount = figures.nearMisses;
    craft().isFinish = figures.finished;
    if (figures.outcome) craft().*figures.outcome = true;
    // Drops the cues of the race itself, so a later TakeCues() tells only what the results screen
    // caused.
    TakeCues();
    hub.Finito();
    // The HUD keeps refreshing distance from the road until the screen has read it in its start.
    FinishCanvas& results = *FinishCanvas::Instance;
    // Lets the screen's start run. Before this step the labels and saved values the tests compare
    // are not ready to be read.
    Step();
    return results;
  }
  static std::string Text(const engine::Label* label) { return label->text(); }
};

TEST_F(FinishCanvasTest, PricesAPassedCareerLevelAndBanksItAtOnce) {
  // The expected prices are 10 per km, 5 per coin, 2 per second of high speed, 3 per near miss and
  // 3 per second in the opposite lane, each cut to a whole number, plus 100 for passing.
  FinishCanvas& results = Finish({.mode = 0,
                                  .distance = 3.27f,
                                  .gold = 14,
                                  .highSpeed = 12.34f,
                                  .nearMisses = 7,
                                  .oppositeLane = 5.5f,
                                  .finished = true,
                                  .starsCollected = 2,
                                  .starsRequired = 2},
                                 [] {
                                   // The level played comes from kOynananLevel, while passing it
                                   // writes the following one, 5, to kLevel.
                                   Write(kOynananLevel.key, 4);
                                   Write(kMoney.key, 1000);
                                 });
  // Labels round to one decimal, but prices use the unrounded figure: 3.27 km shows as 3.3 and
  // pays 32, not 33.
  EXPECT_EQ(Text(results.distanceText), "3.3 km");
  EXPECT_EQ(Text(results.goldText), "14");
  EXPECT_EQ(Text(results.speedText), "12.3 s");
  EXPECT_EQ(Text(results.makasText), "7");
  EXPECT_EQ(Text(results.tersSeritText), "5.5 s");
  EXPECT_EQ((std::vector{results.dM, results.gM, results.sM, results.mM, results.tM, results.fM}),
            (std::vector{32, 70, 24, 21, 16, 100}));
  // 32 + 70 + 24 + 21 + 16 + 100 = 263.
  EXPECT_EQ(results.totalMoney, 263);
  EXPECT_EQ(Text(results.totalMoneyText), "263");
  EXPECT_EQ(Text(results.ektraMoneyText), "+263");
  EXPECT_EQ(Text(results.finalMonText), "100");
  EXPECT_EQ(Text(results.levelText), "4");
  EXPECT_EQ(results.finalImg->sprite, results.okSprite);
  EXPECT_TRUE(results.finalImg->gameObject().activeSelf());
  EXPECT_EQ(results.okOrNoLevelImg->sprite, results.okSprite);
  // 1000 + 263, already saved after the screen's first step and without any button pressed.
  EXPECT_EQ(Read(kMoney), 1263);
  EXPECT_EQ(Read(kLevel), 5);
  EXPECT_TRUE(results.levelContainer->activeSelf());
  EXPECT_FALSE(results.hsContainer->activeSelf());
}

// Passing takes both the finish line and enough stars. Against the default of 2 required, each
// case lacks exactly one of the two.
TEST_F(FinishCanvasTest, AFailedCareerRunEarnsItsFiguresWithoutBonusAndKeepsTheLevel) {
  struct Case {
    const char* what;
    bool finished;
    int collected;
  };
  for (const Case& c : {Case{"crash or time up", false, 2}, Case{"finish line short of stars", true, 1},
                        Case{"stars but no finish", false, 3}}) {
    SCOPED_TRACE(c.what);
    FinishCanvas& results = Finish(
        {.mode = 0, .distance = 1.0f, .gold = 2, .finished = c.finished, .starsCollected = c.collected},
        [] { Write(kLevel.key, 3); });
    EXPECT_EQ(results.fM, 0);
    // 1 km pays 10 and 2 coins pay 10; the 100 for passing is missing.
    EXPECT_EQ(results.totalMoney, 10 + 10);
    EXPECT_EQ(Text(results.finalMonText), "-") << "the template's own text stays";
    EXPECT_EQ(results.finalImg->sprite, results.noSprite);
    EXPECT_TRUE(results.finalImg->gameObject().activeSelf());
    EXPECT_THAT(TakeCues(), Contains("gameover"));
    EXPECT_EQ(Read(kLevel), 3);
  }
}

// A tampered "oynananLevel" is shown and passed as the nearest level of the ladder; the top one stays.
TEST_F(FinishCanvasTest, APassedTamperedLevelMovesOnFromTheNearestLevelOfTheLadder) {
  struct Case {
    int stored;
    const char* shown;
    int next;
  };
  // The stored level is brought into 1 to 10000 before one is added, so -4 shows as 1 and leads to
  // 2. INT_MAX must be limited first, because adding one to it would overflow, and the result must
  // not climb past the top.
  for (const Case& c :
       {Case{-4, "1", 2}, Case{0, "1", 2}, Case{kHighestCareerLevel, "10000", kHighestCareerLevel},
        Case{INT_MAX, "10000", kHighestCareerLevel}}) {
    SCOPED_TRACE(c.stored);
    // Exactly as many stars as required is enough to pass.
    FinishCanvas& results = Finish({.mode = 0, .finished = true, .starsCollected = 8, .starsRequired = 8},
                                   [&] { Write(kOynananLevel.key, c.stored); });
    EXPECT_EQ(Text(results.levelText), c.shown);
    EXPECT_EQ(Read(kLevel), c.next);
  }
}

struct BestCase {
  const char* name;
  int mode;
  // Empty means the key is never written, which is different from a stored 0 and lets the test
  // check that the unused key stays absent.
  std::optional<int> storedBest1, storedBest2;
  float score;
  bool newBest;
  const char* shownBest;
};

class FinishCanvasBestTest : public FinishCanvasTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(FinishCanvasBestTest, EndlessBestScoresFollowTheTieRuleForTheirMode) {
  const BestCase& c = GetParam();
  FinishCanvas& results = Finish({.mode = c.mode, .score = c.score}, [&] {
    if (c.storedBest1) Write(kBest1.key, *c.storedBest1);
    if (c.storedBest2) Write(kBest2.key, *c.storedBest2);
  });
  // The score is cut, not rounded: 57.9 shows as 57.
  EXPECT_EQ(Text(results.yourHighText), std::to_string(static_cast<int>(c.score)));
  EXPECT_EQ(Text(results.highText), c.shownBest);
  EXPECT_EQ(results.newHighText->activeSelf(), c.newBest);
  EXPECT_THAT(TakeCues(), Contains(c.newBest ? "victory" : "gameover"));
  // Mode 1 keeps its best in kBest1 and any other mode in kBest2. The reference to the temporary
  // pair is valid because binding it to const auto& extends its life to the end of the test.
  const auto& [used, untouched] = c.mode == 1 ? std::pair(kBest1, kBest2) : std::pair(kBest2, kBest1);
  EXPECT_EQ(Read(used), std::stoi(c.shownBest));
  // A run must not create the other mode's key: it exists afterwards only if the case stored it.
  EXPECT_EQ(Has(untouched), (c.mode == 1 ? c.storedBest2 : c.storedBest1).has_value());
  EXPECT_FALSE(results.levelContainer->activeSelf());
  EXPECT_TRUE(results.hsContainer->activeSelf());
}

// The comparison is made on whole scores and a tie counts as a new best, so 57.9 against a stored
// 57 wins. With nothing stored, even a score of 0 is a new best. The two-way case stores 10 in
// kBest1 to show that it plays no part.
INSTANTIATE_TEST_SUITE_P(Modes, FinishCanvasBestTest,
                         ::testing::Values(BestCase{"FirstOneWayRunWithScoreZero", 1, {}, {}, 0, true, "0"},
                                           BestCase{"TieRewritesTheBest", 1, 57, {}, 57.9f, true, "57"},
                                           BestCase{"LowerScoreKeepsTheBest", 1, 80, {}, 57.9f, false, "80"},
                                           BestCase{"TwoWayUsesBest2", 2, 10, {}, 33, true, "33"},
                                           BestCase{"AnyOtherModeUsesBest2", 7, {}, 40, 12, false, "40"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A zero figure is written without a decimal, "0 km" rather than "0.0 km".
TEST_F(FinishCanvasTest, AnEmptyRunShowsZeros) {
  FinishCanvas& results = Finish({.mode = 1});
  EXPECT_EQ(Text(results.distanceText), "0 km");
  EXPECT_EQ(Text(results.speedText), "0 s");
  EXPECT_EQ(Text(results.tersSeritText), "0 s");
  EXPECT_EQ(Text(results.totalMoneyText), "0");
  EXPECT_EQ(Text(results.ektraMoneyText), "+0");
  EXPECT_EQ(Read(kMoney), 0);
  EXPECT_FALSE(results.finalImg->gameObject().activeSelf())
      << "an endless run has no level it passed or failed";
}

TEST_F(FinishCanvasTest, RestartReloadsTheRaceAfterItsClickAndLoadingScreen) {
  FinishCanvas& results = Finish({.mode = 1, .gold = 3});
  Tap("FinishCanvas/Restart");
  EXPECT_THAT(TakeCues(), Contains("tiklama"));
  // The loading screen comes up shortly after the click, and the race itself is replaced later,
  // within 2.4 s of the tap in all.
  StepSeconds(0.2f);
  EXPECT_TRUE(results.loadingScreen->activeSelf());
  StepSeconds(2.2f);
  // `results` belongs to the race that was left, so from here on the checks go through Instance
  // and run() instead.
  EXPECT_EQ(FinishCanvas::Instance, nullptr) << "the new race has no results screen";
  EXPECT_EQ(run().gold, 0);
  // 3 coins at 5 each.
  EXPECT_EQ(Read(kMoney), 15) << "banked once, before the restart";
}

TEST_F(FinishCanvasTest, ContinueOpensTheMenuOnItsGarageAndCountsOneExit) {
  Finish({.mode = 1});
  Tap("FinishCanvas/Forward");
  // No time passes between the taps, so the second arrives while the first exit is still under
  // way.
  Tap("FinishCanvas/Forward");  // a double tap counts one exit
  StepSeconds(2.5f);
  EXPECT_EQ(scene().activeSceneName(), "MainMenu");
  EXPECT_TRUE(MenuController::isOyundan());
  ASSERT_NE(MenuController::Instance, nullptr);
  // Gives the menu a frame to choose its screen before the garage and main screens are checked.
  Step();
  EXPECT_TRUE(MenuController::Instance->arabaEkran->activeSelf());
  EXPECT_FALSE(MenuController::Instance->anaEkran->activeSelf());
  EXPECT_EQ(ReklamScript::Instance->reklamSirasi, 1);
}

// A build whose menu scene is missing: the miss is logged once and the player may still restart.
class FinishCanvasWithoutMenuTest : public FinishCanvasTest {
 protected:
  // Registers the race alone, so Restart has a scene to load and Forward has none.
  void RegisterScenes() override { scene().RegisterScene("Game", assets::BuildRaceScene); }
};

TEST_F(FinishCanvasWithoutMenuTest, ContinueLogsAndLetsThePlayerChooseAgain) {
  FinishCanvas& results = Finish({.mode = 1});
  // Leaves only errors logged from the tap onwards, which the count of one below relies on.
  engine::Log::ClearCaptured();
  Tap("FinishCanvas/Forward");
  StepSeconds(2.5f);
  // The same screen must survive the failed load with its loading screen hidden again; otherwise
  // the player would be stuck behind it.
  EXPECT_EQ(FinishCanvas::Instance, &results);
  EXPECT_FALSE(results.loadingScreen->activeSelf());
  std::vector<std::string> errors;
  for (const engine::LogLine& line : engine::Log::Captured())
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  // Must stop the test on failure, since errors[0] is read next.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("MainMenu"));
  // The ignored second tap of a successful exit must not carry over to a failed one: the buttons
  // have to answer again.
  Tap("FinishCanvas/Restart");
  StepSeconds(2.5f);
  EXPECT_EQ(FinishCanvas::Instance, nullptr);
}

class FinishCanvasAdvertTest : public FinishCanvasTest {
 protected:
  // The cast to a reference throws std::bad_cast if the runtime holds another kind of network, so
  // a wrong setup fails at once.
  engine::ScriptedAdNetwork& ads() { return dynamic_cast<engine::ScriptedAdNetwork&>(runtime().ads()); }
  // Answers the loads the advertising component made when it started.
  void FillAdverts() {
    // Until these loads are answered no advert is ready. A test that expects an interstitial must
    // call this first, after the race has started.
    ads().FillNext(engine::AdFormat::Interstitial);
    ads().FillNext(engine::AdFormat::Rewarded);
    Step();
  }
  int InterstitialsShown() { return ads().shownCount(engine::AdFormat::Interstitial); }
  // Leaves the results screen by a button and waits for the next race to start.
  void Leave(std::string_view button) {
    // The view is turned into a std::string because the two cannot be joined with + directly.
    Tap(std::string("FinishCanvas/") + std::string(button));
    StepSeconds(2.4f);
  }
};

TEST_F(FinishCanvasAdvertTest, TheDoubleRewardPaysTheRunMoneyAgainOnceAndSkipsTheNextInterstitial) {
  FinishCanvas& results = Finish({.mode = 1, .gold = 10}, [] { Write(kMoney.key, 7); });
  FillAdverts();
  // 7 saved before the race plus 10 coins at 5 each.
  EXPECT_EQ(Read(kMoney), 57);

  Tap("FinishCanvas/ReklamIzleBtn");
  // The advert opens a moment after the tap, so the reward is reported only after this wait.
  StepSeconds(0.25f);
  ads().Earn();
  ads().Close();
  ads().Earn();  // a network that reports twice still pays once
  Step();
  // 57 plus the run's 50 once more; the second report adds nothing.
  EXPECT_EQ(Read(kMoney), 107);
  EXPECT_FALSE(results.reklamIzleBtn->activeSelf());
  EXPECT_TRUE(results.x2->activeSelf());
  // The money is saved at once but the shown total lags: still 50 at 1.9 s, and 100 by 2.1 s.
  StepSeconds(1.9f);
  EXPECT_EQ(Text(results.totalMoneyText), "50") << "doubled only 2 s after the reward";
  StepSeconds(0.2f);
  EXPECT_EQ(Text(results.totalMoneyText), "100");
  EXPECT_FALSE(results.x2->activeSelf());
  EXPECT_EQ(Text(results.ektraMoneyText), "+50");
  EXPECT_EQ(Read(kMoney), 107);

  // Makes the coming exit the second one, which would normally show the interstitial FillAdverts()
  // made ready. Its absence is therefore due to the reward, and the counter moves on to 2 instead
  // of being reset.
  ReklamScript::Instance->reklamSirasi = 1;
  Tap("FinishCanvas/Forward");
  StepSeconds(2.4f);
  EXPECT_EQ(ReklamScript::Instance->reklamSirasi, 2);
  EXPECT_EQ(InterstitialsShown(), 0) << "no interstitial on the way out after the double reward";
}

TEST_F(FinishCanvasAdvertTest, AnInterstitialFollowsEverySecondExitCountedAcrossRuns) {
  Finish({.mode = 1});
  FillAdverts();
  Leave("Restart");
  EXPECT_EQ(InterstitialsShown(), 0);
  EXPECT_EQ(ReklamScript::Instance->reklamSirasi, 1);

  // Ends the race that Restart loaded. Calling Finish() here would start yet another race rather
  // than carry on from the exit.
  run().Finito();
  Step();
  Leave("Restart");
  // The interstitial loaded during the first run is still ready in the second, as FillAdverts() is
  // not called again.
  EXPECT_EQ(InterstitialsShown(), 1);
  EXPECT_EQ(ReklamScript::Instance->reklamSirasi, 0) << "reset by the interstitial that showed";
}

TEST_F(FinishCanvasAdvertTest, AnInterstitialThatIsNotReadyLeavesTheCounterRunning) {
  Finish({.mode = 1});
  ReklamScript::Instance->reklamSirasi = 1;  // no load answered: nothing is ready
  Leave("Restart");
  // The counter is reset only by an interstitial that shows, so this exit raises it from 1 to 2.
  EXPECT_EQ(ReklamScript::Instance->reklamSirasi, 2);
  EXPECT_EQ(InterstitialsShown(), 0);
}

// The results screen says why the run ended, in the words of the race's own overlays.
TEST_F(FinishCanvasTest, TheScreenSaysWhyTheRunEnded) {
  // Pairs each of the craft's flags with its banner text. The banner follows the flag alone: the
  // passed case has 0 of 2 stars collected.
  const struct {
    bool PlaneController::*flag;
    const char* text;
  } cases[] = {{&PlaneController::isCrash, "CRASHED!"},
               {&PlaneController::isTimeUp, "TIME IS UP"},
               {&PlaneController::isUnFinish, "NOT ENOUGH STARS"},
               {&PlaneController::isFinish, "LEVEL PASSED!"}};
  for (const auto& c : cases) {
    Finish({.mode = 0, .outcome = c.flag});
    const engine::GameObject* banner = scene().Find("outcomeText");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetComponent<engine::Label>()->text(), c.text);
  }
}

// After banking the run the screen shows the player's balance, and again once an advert doubles it.
TEST_F(FinishCanvasAdvertTest, TheScreenShowsTheMoneyAfterBankingAndAfterTheDoubleReward) {
  Finish({.mode = 1, .gold = 10}, [] { Write(kMoney.key, 7); });
  FillAdverts();
  const engine::Label* money = scene().Find("moneyText")->GetComponent<engine::Label>();
  EXPECT_EQ(money->text(), "YOUR MONEY  57");
  Tap("FinishCanvas/ReklamIzleBtn");
  StepSeconds(0.25f);
  ads().Earn();
  ads().Close();
  Step();
  // 57 + 50, one step after the advert closes; unlike the run's total, the balance does not wait 2
  // s.
  EXPECT_EQ(money->text(), "YOUR MONEY  107");
}

}  // namespace
}  // namespace game
