/*
 * Shows the level and best scores, and turns a press on a mode into a run. Career takes two
 * presses: CareerRun computes the mission and opens its panel, and the panel's go button starts
 * mode 0, while the endless buttons start modes 1 and 2 directly. All three starts meet in ModRun,
 * which counts the press, stores the mode and loads the race scene. The mission travels to that
 * scene in static members.
 */
#include "menu/mod_ekran.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/wiring.h"
#include "platform/ui/label.h"
#include "services/button_click.h"
#include "services/reklam_script.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"
#include "services/translations.h"

namespace game {
namespace {

// One row for each caption, in the order DilAta lists the labels; the two lists must be changed
// together.
constexpr std::array<LabelTexts<6>, 7> kTexts = {{
    {"Oyun Modu Seç", "Modos De Juego", "Modos de Jogo", "Mode Permainan", "Wähle den Spielemodus",
     "Choisissez le mode de jeu"},
    {"Kariyer", "Carrera", "Carreira", "Karier", "Werdegang", "Carrière"},
    {"Sonsuz", "Interminable", "Sem Fim", "Tak Ada Habisnya", "Endlos", "Sans Fin"},
    {"En Yüksek Puanlar", "Puntuaciones Altas", "Notas Altas", "Nilai Yang Tinggi", "Highscores",
     "Scores élevés"},
    {"Sınırlı Sürede Yolu Bitir", "Terminar El Camino En Tiempo Limitado",
     "Termine A Estrada Em Tempo Limitado", "Selesai", "Beende die Straße in begrenzter Zeit",
     "Terminez la route en un temps limité"},
    {"Ve", "Y", "E", "Di", "und", "et"},
    {"Yıldızları Topla", "Recoger Estrellas", "Coletar Estrelas", "Mengumpulkan Bintang", "Sterne Sammeln",
     "Collecter des étoiles"},
}};

constexpr float kButtonDelay = 0.2f;
// The start press that shows the rate prompt.
constexpr int kRatePress = 5;

// Lets GorevHesap fill a panel that lacks some of its labels.
void Show(engine::Label* label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

const ScreenTexts<6, 7> ModEkran::kLabelTexts{kScreenLanguages, kTexts};

void ModEkran::OnStart() {
  assert(engine::AllSet(gorevCanvas, levelText, oneHighScoreText, twoHighScoreText) && rateUsTemplate &&
         "ModEkran: BuildModeScreen must give it its mission panel, figures and the rate prompt's template");
  gorevCanvas->SetActive(false);
  levelText->SetText(engine::IntText(ReadCareerLevel(kLevel)));
  oneHighScoreText->SetText(engine::IntText(Read(kBest1)));
  twoHighScoreText->SetText(engine::IntText(Read(kBest2)));
  DilAta();
}

void ModEkran::DilAta() {
  WriteTranslations(kLabelTexts,
                    {gameModeText, careerText, endlessText, highScoreText, finishText, inText, collectText});
}

void ModEkran::CareerBtn() {
  StartSequence(CareerRun());
}
void ModEkran::CloseBtn() {
  StartSequence(CloseRun());
}
void ModEkran::GoBtn() {
  StartSequence(ModRun(0, goAnim));
}
void ModEkran::OneWayBtn() {
  StartSequence(ModRun(1, oneWayAnim));
}
void ModEkran::TwoWayBtn() {
  StartSequence(ModRun(2, twoWayAnim));
}

engine::Sequence ModEkran::CareerRun() {
  PlayClick(careerAnim);
  co_await engine::WaitSeconds(kButtonDelay);
  // Computed before the panel opens, so it never appears with an earlier mission's figures.
  GorevHesap();
  gorevCanvas->SetActive(true);
}

engine::Sequence ModEkran::CloseRun() {
  PlayClick(closeAnim);
  co_await engine::WaitSeconds(kButtonDelay);
  gorevCanvas->SetActive(false);
}

engine::Sequence ModEkran::ModRun(int gorevNo, engine::Animator* anim) {
  PlayClick(nullptr);
  // The banner goes even when this press shows the rate prompt instead of a run.
  ReklamScript::Instance->DestroyBannerAd();
  // Comes before the animation and the stored mode, so a press spent on the prompt changes
  // neither.
  Rate();
  if (isRate) {
    // Cleared at once, so only this press is dropped and the next one starts a run.
    isRate = false;
    co_return;
  }
  anim->SetTrigger("click");
  // Stored before the scene loads, so the race can read which mode was chosen.
  Write(kMod.key, gorevNo);
  co_await engine::WaitSeconds(kButtonDelay);
  engine::SceneManager::LoadScene(kRaceScene);
}

void ModEkran::Rate() {
  // A tampered counter at the largest int stays there instead of wrapping round to the prompt.
  const int pressed = Read(kRate);
  // A stored 4 becomes 5 and brings up the prompt; the next press makes it 6 and goes on to the
  // run.
  const int n = pressed < std::numeric_limits<int>::max() ? pressed + 1 : pressed;
  Write(kRate.key, n);
  if (n != kRatePress) return;
  engine::Instantiate(rateUsTemplate);
  isRate = true;
}

void ModEkran::GorevHesap() {
  const int level = ReadCareerLevel(kLevel);
  Write(kOynananLevel.key, level);
  // Must come before the labels, which read the statics it sets.
  SetMission(level);

  // Metres to kilometres: 2400 shows as 2.4 km.
  Show(distanceText, engine::OneDecimalText(distanceG / 1000).Append(" km"));
  Show(timeText, engine::FloatText(timeG).Append(" sec"));
  Show(starText, engine::IntText(starG));
  Show(gorevLevelText, engine::ShortText("LEVEL ").AppendInt(level));
}

// Each level adds 100 to the distance and takes 3 seconds off. Level 1 gives 2400 and 76 s, level
// 11 gives 3400 and 46 s. Level 12 would get 43 s, so the time stays at 45 and the distance is
// 1200 + 2400 = 3600.
void ModEkran::SetMission(int level) {
  // Widened so that a tampered level in the millions still gives finite, positive targets.
  const double l = level;
  distanceG = static_cast<float>(100 * l + 2300);
  timeG = static_cast<float>(79 - 3 * l);
  if (timeG < 45) {
    timeG = 45;
    distanceG = static_cast<float>(100 * l + 2400);
  }
  // One star more than the level, up to 8 from level 7 on. The sum is made in long long, so the
  // largest int does not overflow.
  starG = static_cast<int>(std::min<long long>(level + 1LL, 8));
}

// Restores the values the statics start with, which differ from those of level 1.
void ModEkran::ResetMission() {
  distanceG = 2400;
  timeG = 92;
  starG = 5;
}

}  // namespace game
