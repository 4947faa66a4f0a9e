/*
 * Enters the menu in a simulated scene and checks what a player would see, hear or be sent to:
 * screens, volume, click sounds, banner calls, opened addresses and label texts. A test sets up
 * stored values or the language, enters the menu, presses buttons with Tap or calls the controller
 * directly, and then steps frames, since many buttons act only after a 0.2 s wait. The Take
 * functions hand over what was recorded since they were last called, so tests call them once
 * before the action to drop earlier entries and again after it to check the result. The last test
 * starts from a race instead and follows the way home into the menu.
 */
#include "menu/menu_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "build_settings.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "run/game_canvas.h"
#include "services/reklam_script.h"
#include "services/settings_keys.h"
#include "support/menu_fixture.h"
#include "support/race_fixture.h"
#include "support/raw_settings_rows.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each path begins with "MenuCanvas/", which is 11 characters long; ScreenShown cuts off exactly
// that many to get the bare screen name.
constexpr const char* kScreens[] = {"MenuCanvas/anaEkran", "MenuCanvas/arabaEkran", "MenuCanvas/modEkran"};

class MenuControllerTest : public testing_support::MenuTest {
 protected:
  // Joins the names of the screens that are up, so one comparison proves both that the expected
  // screen shows and that the other two do not. Two screens at once would read
  // "anaEkran+arabaEkran", and none gives an empty string.
  std::string ScreenShown() {
    std::string shown;
    for (const char* screen : kScreens)
      if (Shown(screen)) shown += (shown.empty() ? "" : "+") + std::string(screen).substr(11);
    return shown;
  }
  // Runs one frame more than asked: after the key is let go, a last step gives the menu a frame
  // with the key up. HoldBackKey(3) thus takes four frames, three of them with the key down.
  void HoldBackKey(int frames) {
    runtime().input().SetKey(engine::Key::Escape, true);
    Step(frames);
    runtime().input().SetKey(engine::Key::Escape, false);
    Step();
  }
};

TEST_F(MenuControllerTest, TheFirstEntryOpensTheMainScreenWithTheStoredVolumeAndNoBannerOfItsOwn) {
  // The volume is written in the preparation passed to EnterMenu, because it has to be in the
  // store before the menu reads it.
  EnterMenu(false, [] { Write(kVolume.key, 0.3f); });
  EXPECT_EQ(ScreenShown(), "anaEkran");
  for (const char* closed :
       {"MenuCanvas/exitEkran", "MenuCanvas/settingsEkran", "MenuCanvas/otherGamesScreen"})
    EXPECT_FALSE(Shown(closed)) << closed;
  EXPECT_FLOAT_EQ(menu().volumeSlider->value(), 0.3f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.3f);
  EXPECT_EQ(TakeBannerCalls().requested, 1) << "only the advertising component's own request";
  EXPECT_TRUE(ReklamScript::Instance->isGameStart);
}

TEST_F(MenuControllerTest, AVolumeNeverStoredShowsFull) {
  EnterMenu();
  EXPECT_FLOAT_EQ(menu().volumeSlider->value(), 1);
}

// A damaged save may hold any float; the master volume only takes 0 to 1.
TEST_F(MenuControllerTest, AStoredVolumeOutsideItsRangeIsHeldToIt) {
  // One value on each side of the range: 2.5 comes down to 1 and -1 comes up to 0, in the slider
  // as well as in what is heard.
  for (const auto& [saved, heard] : {std::pair{2.5f, 1.0f}, std::pair{-1.0f, 0.0f}}) {
    const float stored = saved;  // a copy the preparation can keep
    EnterMenu(false, [stored] { Write(kVolume.key, stored); });
    EXPECT_FLOAT_EQ(menu().volumeSlider->value(), heard) << stored;
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), heard) << stored;
  }
}

// SQLite keeps a NaN as NULL; a saved volume that came back so reads as never saved, and the menu
// plays at full volume.
class NanVolumeTest : public testing_support::MenuTest {
 protected:
  // The store is made before the base fixture is constructed, so the damaged row is there from the
  // start. The function has to be static, since no part of this object exists yet when it is
  // called.
  NanVolumeTest() : MenuTest(OpenWithNanVolume()) {}
  static std::unique_ptr<engine::SettingsStore> OpenWithNanVolume() {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("jetlane-nan-volume-" + std::to_string(getpid()));
    // Process ids are used again, so a folder left by an earlier run is cleared before the row is
    // written.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const testing_support::RawSettingsRow rows[] = {
        {"volume", 1, testing_support::RawSettingsRow::Storage::Null}};
    testing_support::WriteRawSettingsRows(folder, rows);
    return engine::SettingsStore::OpenDirectory(folder);
  }
};

TEST_F(NanVolumeTest, AStoredNanVolumeReadsAsNeverSavedAndPlaysAtFullVolume) {
  // Checked before the menu is entered, so the answer comes from the store alone and not from
  // anything the menu may have written.
  EXPECT_FALSE(Has(kVolume));
  EnterMenu();
  EXPECT_FLOAT_EQ(menu().volumeSlider->value(), 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(MenuControllerTest, EnteringFromARunOpensTheGarageAndAsksForTheBanner) {
  EnterMenu();
  // Drops the request made by the first entry; the one counted at the end then belongs to the
  // entry from the run.
  TakeBannerCalls();
  EnterMenu(true);
  EXPECT_EQ(ScreenShown(), "arabaEkran");
  EXPECT_EQ(TakeBannerCalls().requested, 1);
}

TEST_F(MenuControllerTest, TheSliderDrivesTheMasterVolumeLiveAndStoresIt) {
  EnterMenu();
  menu().Settings();
  // The settings open 0.2 s after the call, so the wait comes before the drag.
  StepSeconds(0.2f);
  // A refused drag ends the test here, as the volume checks below would mean nothing without it.
  ASSERT_TRUE(menu().volumeSlider->SetValueAsDrag(0.25f));
  Step();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.25f);
  EXPECT_FLOAT_EQ(Read(kVolume), 0.25f);
}

TEST_F(MenuControllerTest, ScreensSwitchAfterTheirButtonsClick) {
  EnterMenu();
  TakeCues();
  Tap("MenuCanvas/anaEkran/Play1");
  EXPECT_THAT(TakeCues(), ElementsAre("tiklama"));
  EXPECT_THAT(menu().play1->firedTriggers(), ElementsAre("click"));
  // Eleven steps and then one more make twelve, which is 0.2 s at 60 frames a second. Checking on
  // both sides of the last step pins the switch to that frame, neither earlier nor later.
  Step(11);
  EXPECT_EQ(ScreenShown(), "anaEkran") << "0.2 s have not passed";
  Step();
  EXPECT_EQ(ScreenShown(), "arabaEkran");

  menu().Play2();
  EXPECT_EQ(ScreenShown(), "modEkran") << "at once, without a click";
  EXPECT_THAT(TakeCues(), IsEmpty());
  Step();
  Tap("MenuCanvas/modEkran/Back3");
  StepSeconds(0.2f);
  EXPECT_EQ(ScreenShown(), "arabaEkran");
  Tap("MenuCanvas/arabaEkran/Back2");
  StepSeconds(0.2f);
  EXPECT_EQ(ScreenShown(), "anaEkran");
}

// The back key asks to quit over every screen and overlay, on every frame it is held, and closes
// nothing; the banner goes with it and does not return when the dialog closes.
TEST_F(MenuControllerTest, HoldingTheBackKeyOpensTheQuitDialogOverWhateverShows) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // controller as their argument.
    void (*show)(MenuController&);
    const char* stays;
  };
  const Case cases[] = {
      {"main", [](MenuController&) {}, "MenuCanvas/anaEkran"},
      {"garage", [](MenuController& m) { m.Play1(); }, "MenuCanvas/arabaEkran"},
      {"mode", [](MenuController& m) { m.Play2(); }, "MenuCanvas/modEkran"},
      {"settings", [](MenuController& m) { m.Settings(); }, "MenuCanvas/settingsEkran"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the "mode" case enters as if from a run: it then starts in the garage, from where Play2
    // switches at once. The name is made a std::string because comparing two char pointers would
    // compare addresses, not letters.
    EnterMenu(std::string(c.name) == "mode");
    c.show(menu());
    // Slightly longer than the 0.2 s that Play1 and Settings wait before they show anything.
    StepSeconds(0.25f);
    ASSERT_TRUE(Shown(c.stays));
    // Forgets the banner requests made while entering and opening the screen, so the count below
    // covers only the time from the key press on.
    TakeBannerCalls();
    HoldBackKey(3);
    EXPECT_TRUE(Shown("MenuCanvas/exitEkran"));
    EXPECT_TRUE(Shown(c.stays)) << "nothing closes";
    Tap("MenuCanvas/exitEkran/Panel/NoQuit");
    EXPECT_FALSE(Shown("MenuCanvas/exitEkran"));
    EXPECT_TRUE(Shown(c.stays));
    // A full second of frames gives a delayed banner request the chance to turn up.
    StepSeconds(1);
    const auto banner = TakeBannerCalls();
    EXPECT_EQ(banner.requested, 0) << "no banner returns until the menu is entered again";
  }
}

TEST_F(MenuControllerTest, TheBackKeyRemovesTheBannerOnEveryFrameItIsHeld) {
  EnterMenu(true);
  Step(5);  // the banner loads
  TakeBannerCalls();
  HoldBackKey(3);
  EXPECT_EQ(TakeBannerCalls().destroyed, 1)
      << "the banner is gone after the first frame; later ones find none";
  EXPECT_FALSE(runtime().ads().bannerShown());
}

TEST_F(MenuControllerTest, YesInTheQuitDialogEndsTheGame) {
  EnterMenu();
  HoldBackKey(1);
  // Leaves only the sound of the Yes button to be checked.
  TakeCues();
  Tap("MenuCanvas/exitEkran/Panel/YesQuit");
  EXPECT_THAT(TakeCues(), ElementsAre("tiklama"));
  EXPECT_TRUE(runtime().application().quitRequested());
}

TEST_F(MenuControllerTest, TheExtraButtonAlternatesOpenAndClose) {
  EnterMenu();
  const char* buttons = "MenuCanvas/anaEkran/ekstraBtn/Buttons";
  EXPECT_FALSE(Shown(buttons)) << "starts closed";
  // Presses 0 and 2 open the buttons and press 1 closes them, hence the comparison with 1. The
  // third press shows that closing leaves the button able to open again.
  for (int press = 0; press < 3; ++press) {
    Tap("MenuCanvas/anaEkran/EkstraBtn");
    Step();
    EXPECT_EQ(menu().ekstraOpen(), press != 1);
    EXPECT_EQ(Shown(buttons), press != 1);
  }
  EXPECT_THAT(menu().ekstraBtn->firedTriggers(), ElementsAre("open", "close", "open"));
  EXPECT_THAT(TakeCues(), ElementsAre("tiklama", "tiklama", "tiklama"));
}

TEST_F(MenuControllerTest, OverlaysOpenAfterTheirClickAndCloseAtOnce) {
  EnterMenu();
  // The Settings and OtherGames buttons sit under a group that starts closed, so it is opened
  // first.
  Tap("MenuCanvas/anaEkran/EkstraBtn");
  Step();
  Tap("MenuCanvas/anaEkran/ekstraBtn/Buttons/Settings");
  EXPECT_THAT(menu().settingsBtn->firedTriggers(), ElementsAre("click"));
  StepSeconds(0.2f);
  EXPECT_TRUE(Shown("MenuCanvas/settingsEkran"));
  Tap("MenuCanvas/settingsEkran/Panel/CloseSettings");
  EXPECT_FALSE(Shown("MenuCanvas/settingsEkran"));

  TakeBannerCalls();
  Tap("MenuCanvas/anaEkran/ekstraBtn/Buttons/OtherGames");
  // No frame is stepped between the tap and this check, so the removal has to happen within the
  // tap itself.
  EXPECT_EQ(TakeBannerCalls().destroyed, 1) << "the banner goes before the wait";
  StepSeconds(0.2f);
  EXPECT_TRUE(Shown("MenuCanvas/otherGamesScreen"));
  // Drops the click that opened the screen; otherwise it would be taken for a sound made by
  // closing.
  TakeCues();
  Tap("MenuCanvas/otherGamesScreen/Panel/CloseOtherGames");
  EXPECT_FALSE(Shown("MenuCanvas/otherGamesScreen"));
  EXPECT_THAT(TakeCues(), IsEmpty()) << "closing the other-games screen makes no sound";
}

TEST_F(MenuControllerTest, LinksOpenAfterTheirButtonsWait) {
  // The common front of both expected addresses; the package name is appended after "id=".
  const std::string store = std::string(engine::build_settings::kStoreAddress) + "/store/apps/details?id=";
  EnterMenu();
  TakeUrls();
  menu().Rate();
  Step(11);
  EXPECT_THAT(TakeUrls(), IsEmpty());
  Step();
  EXPECT_THAT(TakeUrls(), ElementsAre(store + game::build_settings::kPackage));
  EXPECT_THAT(menu().rateBtn->firedTriggers(), ElementsAre("click"));

  menu().OtherGames();
  StepSeconds(0.2f);
  TakeCues();
  Tap("MenuCanvas/otherGamesScreen/Panel/Game1");
  EXPECT_THAT(TakeCues(), ElementsAre("tiklama"));
  Step(11);
  EXPECT_THAT(TakeUrls(), IsEmpty());
  Step();
  EXPECT_THAT(TakeUrls(), ElementsAre(store + "com.marnoks.Pebblewick"));
  EXPECT_TRUE(Shown("MenuCanvas/otherGamesScreen")) << "the screen stays open";
  const engine::GameObject* download = scene().FindPath("MenuCanvas/otherGamesScreen/Panel/Game1");
  EXPECT_EQ(download->GetComponent<engine::Animator>(), nullptr) << "the download button does not animate";

  menu().PrivacyPolicy();
  EXPECT_THAT(TakeUrls(), ElementsAre(game::build_settings::kPrivacyPolicyAddress)) << "at once";
}

struct LanguageCase {
  // Also serves as the name of the test instance, so it has to be unique among the cases and made
  // of letters, digits or underscores.
  const char* code;
  const char* exitHeader;
  const char* exitYes;
  const char* rateText;
};

// Inherits the fixture, not its tests: those written for MenuControllerTest are not repeated for
// each language.
class MenuLanguageTest : public MenuControllerTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(MenuLanguageTest, TheMenuWritesItsLabelsInTheDevicesLanguage) {
  const LanguageCase& c = GetParam();
  // Set before the menu is entered, because the labels are written in the language found then.
  runtime().language().Override(c.code);
  EnterMenu();
  EXPECT_EQ(menu().exitHeader->text(), c.exitHeader);
  EXPECT_EQ(menu().exitYes->text(), c.exitYes);
  EXPECT_EQ(menu().rateText->text(), c.rateText);
}

// Italian is not among the menu's languages, so it keeps the scene's own texts; the French and
// Indonesian questions have no question mark.
INSTANTIATE_TEST_SUITE_P(
    Languages, MenuLanguageTest,
    ::testing::Values(LanguageCase{"it", "DO YOU WANT TO QUIT THE GAME?", "YES", "RATE US"},
                      LanguageCase{"en", "DO YOU WANT TO QUIT THE GAME?", "YES", "RATE US"},
                      LanguageCase{"tr", "OYUNDAN ÇIKMAK İSTİYOR MUSUNUZ?", "EVET", "Oy Ver"},
                      LanguageCase{"es", "¿De Verdad Quieres Salir Del Juego?", "Si", "Nos Califica"},
                      LanguageCase{"pt", "Deseja Realmente Sair Do Jogo?", "Sim", "Nos Avalie"},
                      LanguageCase{"id", "Apakah anda benar-benar ingin keluar dari game", "Ya",
                                   "Nilai Kami"},
                      LanguageCase{"de", "Möchten Sie Das Spiel Beenden?", "Ja", "Bewertung"},
                      LanguageCase{"fr", "Voulez-vous quitter le jeu", "Oui", "évaluer"}),
    [](const auto& info) { return std::string(info.param.code); });

// The pause overlay's way home leads to the garage, as the results screen's continue does.
class HomeFromARunTest : public testing_support::RaceTest {};

TEST_F(HomeFromARunTest, HomeOpensTheMenuOnTheGarage) {
  StartRace([] { Write(kMod.key, 1); });
  run().PauseMenu();
  Tap("pauseMenu/Home");
  Step();
  EXPECT_EQ(scene().activeSceneName(), "MainMenu");
  Step();
  // Stops the test if no menu exists, since the next lines go through this pointer.
  ASSERT_NE(MenuController::Instance, nullptr);
  // Both flags are checked, so a garage opened on top of a main screen that is still active would
  // fail.
  EXPECT_TRUE(MenuController::Instance->arabaEkran->activeSelf());
  EXPECT_FALSE(MenuController::Instance->anaEkran->activeSelf());
}

}  // namespace
}  // namespace game
