// The menu scene's screen flow: one of the main, garage and mode screens at a time, with the settings
// panel, the quit dialog, the other-games screen and the fold-out extra buttons on top. It answers the
// back key, keeps the master volume, opens the store and privacy links, and asks for the banner when
// the player comes back from a run. Its flag isOyundan outlives scene loads: a run that ends towards
// the menu sets it, so the menu opens on the garage instead of the main screen.
#pragma once

#include "platform/core/component.h"
#include "platform/core/shared_instance.h"
#include "services/translations.h"

namespace engine {
class Animator;
class GameObject;
class Label;
class Slider;
}  // namespace engine

namespace game {

class MenuController : public engine::Component, public engine::SharedInstance<MenuController> {
 public:
  // What DilAta writes, label by label in the order it writes them.
  static const ScreenTexts<6, 7> kLabelTexts;

  // The three screens and two of the overlays.
  engine::GameObject* anaEkran = nullptr;
  engine::GameObject* arabaEkran = nullptr;
  engine::GameObject* modEkran = nullptr;
  engine::GameObject* exitEkran = nullptr;
  engine::GameObject* settingsEkran = nullptr;
  engine::Slider* volumeSlider = nullptr;
  // Animation controllers: the extra-buttons group ("open", "close") and the buttons ("click").
  engine::Animator* ekstraBtn = nullptr;
  engine::Animator* play1 = nullptr;
  engine::Animator* back2 = nullptr;
  engine::Animator* back3 = nullptr;
  engine::Animator* rateBtn = nullptr;
  engine::Animator* settingsBtn = nullptr;
  // Labels the screen localises.
  engine::Label* exitHeader = nullptr;
  engine::Label* exitYes = nullptr;
  engine::Label* exitNo = nullptr;
  engine::Label* download1 = nullptr;
  engine::Label* rateText = nullptr;
  engine::Label* otherGamesText = nullptr;
  engine::Label* otherGameHeaderText = nullptr;

  static inline bool isOyundan = false;

  engine::GameObject* otherGamesScreen = nullptr;
  engine::Animator* otherGamesBtn = nullptr;

  // The maker's other game, advertised on the other-games screen.
  static constexpr const char* kOtherGamePackage = "com.marnoks.Pebblewick";

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void Play1();
  void Back2();
  void Play2();
  void Back3();
  void Settings();
  void CloseSettings();
  void PrivacyPolicy();
  void YesQuit();
  void NoQuit();
  void EkstraBtn();
  void Rate();
  void OtherGames();
  void CloseOtherGames();
  void Game1();

  // For tools and tests: the extra-buttons group is open.
  bool ekstraOpen() const { return isEkstraOpen; }

 private:
  void InitialVol();
  void DilAta();

  engine::Sequence Play1Run();
  engine::Sequence Back2Run();
  engine::Sequence Back3Run();
  engine::Sequence SettingsRun();
  engine::Sequence RateRun();
  engine::Sequence OtherGamesRun();
  engine::Sequence Game1Run();
  // The shape every one of them has: the click on the button, 0.2 s, then the step.
  engine::Sequence ClickThen(engine::Animator* animator, void (MenuController::*then)());

  void ShowGarageFromMain();
  void ShowMainFromGarage();
  void ShowGarageFromMode();
  void ShowSettings();
  void OpenOurStorePage();
  void ShowOtherGames();
  void OpenOtherGameStorePage();

  bool isEkstraOpen = false;
  float volume = 1;
};

}  // namespace game
