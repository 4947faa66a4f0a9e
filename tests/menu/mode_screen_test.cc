// The mode screen in the real menu scene: its figures, the mission panel, the three ways to start a
// run and the rate prompt that the fifth start press of an installation brings up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "build_settings.h"
#include "menu/mod_ekran.h"
#include "menu/rate_game.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/label.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"
#include "support/menu_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Text puts this path in front of the shorter ones the tests pass, while Tap and Shown are given
// full paths.
constexpr const char* kMode = "MenuCanvas/modEkran";

// Tests call OpenModeScreen first, which fills `mode`; from then on they press buttons through Tap
// or call the screen's handlers directly.
class ModeScreenTest : public testing_support::MenuTest {
 protected:
  // The menu entered from a run, the garage's play pressed: the mode screen as a player reaches it.
  void OpenModeScreen(const std::function<void()>& prepare = {}) {
    // The tests store their settings in `prepare`, which goes through EnterMenu so that the values
    // are in place before the mode screen shows them.
    EnterMenu(true, prepare);
    menu().Play2();
    Step();
    // Looked up afresh at each opening, because a test may move on to the race and enter the menu
    // again, and the component belongs to the scene it was found in.
    mode = scene().FindPath(kMode)->GetComponent<ModEkran>();
  }
  // A wrong path is reported by name and gives an empty text, so the test goes on to its other
  // checks.
  std::string Text(const char* path) {
    const engine::GameObject* object = scene().FindPath(std::string(kMode) + "/" + path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<engine::Label>()->text() : "";
  }
  // Searches the whole scene by name, since the prompt stands outside the mode screen's own path.
  bool RatePromptShown() { return scene().Find("RateUs") != nullptr; }

  // Null until OpenModeScreen has run.
  ModEkran* mode = nullptr;
};

// With nothing stored the level reads 1 and both scores 0, and the mission panel starts closed.
TEST_F(ModeScreenTest, AFreshDeviceShowsLevelOneAndNoScores) {
  OpenModeScreen();
  EXPECT_EQ(Text("Career/levelText"), "1");
  EXPECT_EQ(Text("Endless/oneHighScoreText"), "0");
  EXPECT_EQ(Text("Endless/twoHighScoreText"), "0");
  EXPECT_FALSE(Shown("MenuCanvas/modEkran/gorevCanvas"));
}

// Three different numbers, so a label bound to the wrong setting would show.
TEST_F(ModeScreenTest, ShowsTheStoredLevelAndBestScores) {
  OpenModeScreen([] {
    Write(kLevel.key, 12);
    Write(kBest1.key, 4321);
    Write(kBest2.key, 98765);
  });
  EXPECT_EQ(Text("Career/levelText"), "12");
  EXPECT_EQ(Text("Endless/oneHighScoreText"), "4321");
  EXPECT_EQ(Text("Endless/twoHighScoreText"), "98765");
}

TEST_F(ModeScreenTest, TheCareerButtonOpensTheMissionOfTheStoredLevelAndCloseShutsIt) {
  OpenModeScreen([] { Write(kLevel.key, 11); });
  // Empties the list of sounds made while the screen opened, leaving the tap's own sound for the
  // next check.
  TakeCues();
  Tap("MenuCanvas/modEkran/Career/CareerBtn");
  EXPECT_THAT(TakeCues(), ElementsAre("tiklama"));
  EXPECT_THAT(mode->careerAnim->firedTriggers(), ElementsAre("click"));
  // The panel waits for the button's click animation. Checking after eleven steps and again after
  // one more pins the delay to the step.
  Step(11);
  EXPECT_FALSE(Shown("MenuCanvas/modEkran/gorevCanvas"));
  Step();
  ASSERT_TRUE(Shown("MenuCanvas/modEkran/gorevCanvas"));
  EXPECT_EQ(Text("gorevCanvas/Panel/gorevLevelText"), "LEVEL 11");
  EXPECT_EQ(Text("gorevCanvas/Panel/distanceText"), "3.4 km");
  EXPECT_EQ(Text("gorevCanvas/Panel/timeText"), "46 sec");
  // Opening the mission is enough to record its level as the one being played; no run has to
  // start.
  EXPECT_EQ(Read(kOynananLevel), 11);

  // Closing has its own click animation, hence the short wait before the panel is gone. The scene
  // must still be the menu, as closing a mission starts nothing.
  Tap("MenuCanvas/modEkran/gorevCanvas/Panel/CloseBtn");
  EXPECT_THAT(mode->closeAnim->firedTriggers(), ElementsAre("click"));
  StepSeconds(0.2f);
  EXPECT_FALSE(Shown("MenuCanvas/modEkran/gorevCanvas"));
  EXPECT_EQ(scene().activeSceneName(), "MainMenu");
}

// The button's path below the mode screen, and the number it must leave in kMod for the race.
struct StartCase {
  const char* button;
  int mod;
};

class StartButtonTest : public ModeScreenTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartButtonTest, WritesItsModeAndLoadsTheRaceAfterItsClick) {
  const StartCase& c = GetParam();
  // None of the three buttons writes 7, so whichever mode is read later must have come from the
  // press.
  OpenModeScreen([] { Write(kMod.key, 7); });
  // GoBtn sits inside the mission panel, which is closed until the career button has opened it, so
  // that case goes through the panel first.
  if (c.mod == 0) {
    mode->CareerBtn();
    StepSeconds(0.2f);
  }
  TakeBannerCalls();
  Tap(std::string(kMode) + "/" + c.button);
  EXPECT_EQ(Read(kMod), c.mod);
  // The count of start presses goes from nothing stored to 1, whichever button was used.
  EXPECT_EQ(Read(kRate), 1);
  EXPECT_EQ(TakeBannerCalls().destroyed, 1);
  // The mode is written and the banner destroyed at the press, but the scene changes later: still
  // the menu after eleven steps, the race after one more.
  Step(11);
  EXPECT_EQ(scene().activeSceneName(), "MainMenu");
  Step();
  EXPECT_EQ(scene().activeSceneName(), "Game");
}

// The suite names its cases by mode number, so two cases with the same `mod` would clash.
INSTANTIATE_TEST_SUITE_P(Buttons, StartButtonTest,
                         ::testing::Values(StartCase{"gorevCanvas/Panel/GoBtn", 0},
                                           StartCase{"Endless/OneWayBtn", 1},
                                           StartCase{"Endless/TwoWayBtn", 2}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mod); });

// Four presses are already counted, so this one is the fifth. The stored mode is 2 while OneWayBtn
// would write 1, which makes a stray write visible.
TEST_F(ModeScreenTest, TheFifthStartPressShowsTheRatePromptInsteadOfARun) {
  OpenModeScreen([] {
    Write(kRate.key, 4);
    Write(kMod.key, 2);
  });
  TakeBannerCalls();
  TakeCues();
  mode->OneWayBtn();
  EXPECT_TRUE(RatePromptShown());
  EXPECT_EQ(Read(kRate), 5);
  EXPECT_EQ(Read(kMod), 2) << "no run, so no mode is written";
  EXPECT_THAT(mode->oneWayAnim->firedTriggers(), IsEmpty());
  EXPECT_THAT(TakeCues(), ElementsAre("tiklama"));
  EXPECT_EQ(TakeBannerCalls().destroyed, 1) << "the banner goes all the same";
  EXPECT_FALSE(mode->isRate) << "cleared once the pending start is dropped";
  // Far longer than the click delay of a normal start, so a start that was still pending would
  // have loaded the race by now.
  StepSeconds(1);
  EXPECT_EQ(scene().activeSceneName(), "MainMenu");

  Tap("RateUs/Panel/NotNow");
  Step();
  EXPECT_FALSE(RatePromptShown());
  // The prompt belongs to the fifth press alone: the count goes from 5 to 6 and the run starts as
  // usual.
  mode->OneWayBtn();
  StepSeconds(0.2f);
  EXPECT_EQ(scene().activeSceneName(), "Game") << "the sixth press starts the run";
  EXPECT_EQ(Read(kRate), 6);
}

TEST_F(ModeScreenTest, TheFirstFourPressesAndEveryOneAfterTheFifthStartRuns) {
  // The press raises these to 1, 4, 6 and 41. The first two lie before the prompt, 6 comes right
  // after it, and 40 shows that a later count does not bring it back.
  for (const int stored : {0, 3, 5, 40}) {
    SCOPED_TRACE(stored);
    // From the second pass on this enters the menu again from the race that the pass before had
    // loaded.
    OpenModeScreen([stored] { Write(kRate.key, stored); });
    mode->TwoWayBtn();
    EXPECT_FALSE(RatePromptShown());
    StepSeconds(0.2f);
    EXPECT_EQ(scene().activeSceneName(), "Game");
  }
}

// Adding one to the largest int would overflow, which is undefined in C++, so the counter has to
// stop there. Rate is called directly to test the count apart from a start.
TEST_F(ModeScreenTest, ACounterAtTheLargestIntStaysThereAndNeverPrompts) {
  OpenModeScreen([] { Write(kRate.key, std::numeric_limits<int>::max()); });
  mode->Rate();
  EXPECT_EQ(Read(kRate), std::numeric_limits<int>::max());
  EXPECT_FALSE(mode->isRate);
  EXPECT_FALSE(RatePromptShown());
}

TEST_F(ModeScreenTest, YesOnTheRatePromptOpensTheStorePageAndClosesIt) {
  OpenModeScreen([] { Write(kRate.key, 4); });
  // Called straight on the component, so the mission panel need not be open. With four presses
  // stored, this press brings up the prompt.
  mode->GoBtn();
  Step();
  // Clears what was recorded up to here, so the address and the silence checked below belong to
  // the Yes button.
  TakeUrls();
  TakeCues();
  Tap("RateUs/Panel/YesRate");
  EXPECT_THAT(TakeUrls(), ElementsAre(std::string(engine::build_settings::kStoreAddress) +
                                      "/store/apps/details?id=" + game::build_settings::kPackage));
  EXPECT_THAT(TakeCues(), IsEmpty()) << "the prompt's buttons make no sound";
  Step();
  EXPECT_FALSE(RatePromptShown());
}

// The first two texts belong to the mode screen and the last two to the rate prompt, which take
// their translations from different places.
struct ModeLanguageCase {
  const char* code;
  const char* gameModeText;
  const char* inText;
  const char* rateAskText;
  const char* notNowText;
};

class ModeLanguageTest : public ModeScreenTest, public ::testing::WithParamInterface<ModeLanguageCase> {};

TEST_P(ModeLanguageTest, TheScreenAndThePromptSpeakTheirOwnLanguages) {
  const ModeLanguageCase& c = GetParam();
  // Must come before the menu is entered, so that the screen and later the prompt are set up in
  // this language.
  runtime().language().Override(c.code);
  OpenModeScreen([] { Write(kRate.key, 4); });
  EXPECT_EQ(Text("gameModeText"), c.gameModeText);
  // Read while the mission panel is still closed: its labels are translated with the rest of the
  // screen and not on opening.
  EXPECT_EQ(Text("gorevCanvas/Panel/inText"), c.inText);
  // The stored count of 4 makes this the fifth press, which is how the prompt is reached.
  mode->OneWayBtn();
  Step();
  const RateGame* prompt = scene().Find("RateUs")->GetComponent<RateGame>();
  EXPECT_EQ(prompt->rateAskText->text(), c.rateAskText);
  EXPECT_EQ(prompt->notNowText->text(), c.notNowText);
}

// The prompt knows only Turkish, Spanish and Indonesian: a German device sees the screen in German
// from its table and the prompt in the German the template was built with. The Spanish question has no
// opening mark, the Indonesian one two closing marks.
INSTANTIATE_TEST_SUITE_P(
    Languages, ModeLanguageTest,
    ::testing::Values(
        ModeLanguageCase{"it", "SELECT GAME MODE", "and", "Do you like the game?", "NOT NOW"},
        ModeLanguageCase{"tr", "Oyun Modu Seç", "Ve", "Oyunu Beğendiniz Mi?", "Şimdi Değil"},
        ModeLanguageCase{"es", "Modos De Juego", "Y", "Te Gusta El Juego?", "Ahora No"},
        ModeLanguageCase{"id", "Mode Permainan", "Di", "Apakah Kamu Suka Permainan??", "Tidak Sekarang"},
        ModeLanguageCase{"de", "Wähle den Spielemodus", "und", "Gefällt dir das Spiel?", "NICHT JETZT"},
        ModeLanguageCase{"pt", "Modos de Jogo", "E", "Está gostando do jogo?", "AGORA NÃO"}),
    [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace game

namespace game {
namespace {

// The turntable's models are out of sight behind the mode screen's see-through panels, and back when
// the garage comes up again; the turntable goes on turning either way.
TEST_F(ModeScreenTest, TheTurntableHidesBehindTheModeScreen) {
  // Counts a model as drawn when its object is active and its renderer enabled, so the test holds
  // whichever of the two is used to hide it.
  const auto drawn = [this] {
    int shown = 0;
    for (const engine::MeshRenderer* model :
         engine::MeshRenderersUnder(scene().Find(objects::kTurntable)->transform()))
      shown += model->isActiveAndEnabled() ? 1 : 0;
    return shown;
  };
  EnterMenu(true);
  Step();
  // The garage's own count is the yardstick for the return, so the test does not depend on how
  // many parts the models have.
  const int inGarage = drawn();
  EXPECT_GT(inGarage, 1) << "the disc and the aircraft on it";
  OpenModeScreen();
  Step();
  EXPECT_EQ(drawn(), 0);
  Tap("MenuCanvas/modEkran/Back3");
  StepSeconds(1);
  // All the parts must be back, not just some of them.
  EXPECT_EQ(drawn(), inGarage);
}

}  // namespace
}  // namespace game
