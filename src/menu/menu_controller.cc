/*
 * Switches the menu's screens and overlays by setting their objects active or inactive. Most
 * buttons start a sequence that goes through ClickThen, which plays the click, waits and then
 * calls a small step method that does the switch; the rest act at once. OnStart picks the opening
 * screen from isOyundan and loads the stored volume into the slider. From then on OnFrame treats
 * the slider as the source and copies it to the listener and the setting.
 */
#include "menu/menu_controller.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "build_settings.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/core/wiring.h"
#include "platform/input/input.h"
#include "platform/system/application.h"
#include "platform/system/store_page_url.h"
#include "platform/ui/slider.h"
#include "services/button_click.h"
#include "services/reklam_script.h"
#include "services/settings_keys.h"
#include "services/translations.h"

namespace game {
namespace {

// One row for each label, in the order DilAta lists the labels, with the same language in the same
// column throughout. A row moved here without its label there puts the text on the wrong widget.
constexpr std::array<LabelTexts<6>, 7> kTexts = {{
    {"OYUNDAN ÇIKMAK İSTİYOR MUSUNUZ?", "¿De Verdad Quieres Salir Del Juego?",
     "Deseja Realmente Sair Do Jogo?", "Apakah anda benar-benar ingin keluar dari game",
     "Möchten Sie Das Spiel Beenden?", "Voulez-vous quitter le jeu"},
    {"EVET", "Si", "Sim", "Ya", "Ja", "Oui"},
    {"HAYIR", "No", "Não", "Tidak", "Nein", "Non"},
    {"YÜKLE", "Descargar", "Baixar", "Unduh", "Herunterladen", "Télécharger"},
    {"Oy Ver", "Nos Califica", "Nos Avalie", "Nilai Kami", "Bewertung", "évaluer"},
    {"Diğer Oyunlar", "Otros Juegos", "Outros jogos", "Game Lainnya", "Andere Spiele", "d'autres jeux"},
    {"Diğer Oyunlarımız", "Nuestros Otros Juegos", "Nossos outros jogos", "Game Kami Yang Lain",
     "Unsere Anderen Spiele", "Nos Autres Jeux"},
}};

// Seconds between a press and its effect, so the button's animation is seen before the screen
// goes.
constexpr float kButtonDelay = 0.2f;

// The master volume expects 0 to 1; a damaged save may hold anything.
float SaneVolume(float stored) {
  // The finite test comes first because clamp would let a NaN through. A stored 1.7 becomes 1, and
  // a NaN becomes the default.
  return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : kVolume.defaultValue;
}

}  // namespace

const ScreenTexts<6, 7> MenuController::kLabelTexts{kScreenLanguages, kTexts};

void MenuController::OnCreate() {
  KeepFirstInstance();
}

void MenuController::OnStart() {
  assert(engine::AllSet(anaEkran, arabaEkran, modEkran, exitEkran, settingsEkran, otherGamesScreen,
                        volumeSlider, ekstraBtn) &&
         "MenuController: BuildMenuScreens must give it every screen, overlay and the volume slider");
  // Has to run before the first OnFrame, which writes the slider's value to the setting and would
  // otherwise replace the saved volume with the slider's initial one.
  InitialVol();
  DilAta();
  anaEkran->SetActive(!isOyundan);
  arabaEkran->SetActive(isOyundan);
  modEkran->SetActive(false);
  exitEkran->SetActive(false);
  settingsEkran->SetActive(false);
  // On the application's first menu entry the advertising component asks for its banner itself.
  ReklamScript& ads = *ReklamScript::Instance;
  // False only on the first entry, which just sets it; later entries find it set and ask for the
  // banner.
  if (ads.isGameStart)
    ads.RequestBanner();
  else
    ads.isGameStart = true;
}

void MenuController::InitialVol() {
  volume = SaneVolume(Read(kVolume));
  volumeSlider->SetValue(volume);
  engine::AudioListener::SetVolume(volume);
}

void MenuController::DilAta() {
  WriteTranslations(kLabelTexts,
                    {exitHeader, exitYes, exitNo, download1, rateText, otherGamesText, otherGameHeaderText});
}

void MenuController::OnFrame() {
  // The device's back key asks whether to quit, on any screen and over any overlay, for as long as
  // it is held.
  if (engine::Input::Get().IsKeyHeld(engine::Key::Escape)) {
    // Both calls repeat on each frame of the hold, so a No pressed meanwhile closes the dialog
    // only until the next frame.
    ReklamScript::Instance->DestroyBannerAd();
    exitEkran->SetActive(true);
  }
  volume = volumeSlider->value();
  engine::AudioListener::SetVolume(volume);
  Write(kVolume.key, volume);
}

void MenuController::Play1() {
  StartSequence(Play1Run());
}
void MenuController::Back2() {
  StartSequence(Back2Run());
}
void MenuController::Back3() {
  StartSequence(Back3Run());
}
void MenuController::Settings() {
  StartSequence(SettingsRun());
}
void MenuController::Rate() {
  StartSequence(RateRun());
}
void MenuController::OtherGames() {
  StartSequence(OtherGamesRun());
}
void MenuController::Game1() {
  StartSequence(Game1Run());
}

// Unlike the buttons that go through ClickThen, this switches at once, with no click or delay.
void MenuController::Play2() {
  arabaEkran->SetActive(false);
  modEkran->SetActive(true);
}

void MenuController::CloseSettings() {
  // A null animator stands for a button without an animation of its own.
  PlayClick(nullptr);
  settingsEkran->SetActive(false);
}

void MenuController::PrivacyPolicy() {
  PlayClick(nullptr);
  engine::Application::Get().OpenUrl(build_settings::kPrivacyPolicyAddress);
}

void MenuController::YesQuit() {
  PlayClick(nullptr);
  engine::Application::Get().Quit();
}

void MenuController::NoQuit() {
  PlayClick(nullptr);
  exitEkran->SetActive(false);
}

void MenuController::EkstraBtn() {
  PlayClick(nullptr);
  // Flipped before the trigger is chosen, so the first press sends "open" and the second "close".
  isEkstraOpen = !isEkstraOpen;
  ekstraBtn->SetTrigger(isEkstraOpen ? "open" : "close");
}

void MenuController::CloseOtherGames() {
  otherGamesScreen->SetActive(false);
}

// The step is passed as a member pointer, so one sequence serves every delayed button. The steps
// that switch screens set fixed states, so a second press during the wait ends on the same screen.
engine::Sequence MenuController::ClickThen(engine::Animator* animator, void (MenuController::*then)()) {
  PlayClick(animator);
  co_await engine::WaitSeconds(kButtonDelay);
  (this->*then)();
}

engine::Sequence MenuController::Play1Run() {
  // Not a coroutine itself: it hands on the sequence ClickThen makes, as the other Run methods do.
  return ClickThen(play1, &MenuController::ShowGarageFromMain);
}
engine::Sequence MenuController::Back2Run() {
  return ClickThen(back2, &MenuController::ShowMainFromGarage);
}
engine::Sequence MenuController::Back3Run() {
  return ClickThen(back3, &MenuController::ShowGarageFromMode);
}
engine::Sequence MenuController::SettingsRun() {
  return ClickThen(settingsBtn, &MenuController::ShowSettings);
}
engine::Sequence MenuController::RateRun() {
  return ClickThen(rateBtn, &MenuController::OpenOurStorePage);
}
engine::Sequence MenuController::OtherGamesRun() {
  // Runs at the press itself, since this method is a plain function; the banner is gone before the
  // delay ends and the overlay appears.
  ReklamScript::Instance->DestroyBannerAd();
  return ClickThen(otherGamesBtn, &MenuController::ShowOtherGames);
}
// The download button does not animate.
engine::Sequence MenuController::Game1Run() {
  return ClickThen(nullptr, &MenuController::OpenOtherGameStorePage);
}

// The three steps between screens each hide one and show one, which keeps exactly one of them up.
void MenuController::ShowGarageFromMain() {
  anaEkran->SetActive(false);
  arabaEkran->SetActive(true);
}
void MenuController::ShowMainFromGarage() {
  arabaEkran->SetActive(false);
  anaEkran->SetActive(true);
}
void MenuController::ShowGarageFromMode() {
  modEkran->SetActive(false);
  arabaEkran->SetActive(true);
}
// An overlay: the screen beneath stays active, so closing it needs only its own object hidden.
void MenuController::ShowSettings() {
  settingsEkran->SetActive(true);
}
void MenuController::OpenOurStorePage() {
  engine::Application::Get().OpenUrl(engine::StorePageUrl(build_settings::kPackage));
}
void MenuController::ShowOtherGames() {
  otherGamesScreen->SetActive(true);
}
void MenuController::OpenOtherGameStorePage() {
  engine::Application::Get().OpenUrl(engine::StorePageUrl(kOtherGamePackage));
}

}  // namespace game
