// The race's own texts, from the HUD to the results screen, on a device in each language the game has
// texts for and in one it has none for. Figures keep the point before their decimals in every language.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace game {
namespace {

using ::testing::StartsWith;

// Scene paths of the labels to read. The test pairs them with a case's texts by index, so a path
// added or moved here needs the same change in the texts of every language below.
constexpr std::array kLabels = {
    "GameCanvas/ScorePanel/ScoreCaption",
    "pauseMenu/Title",
    "pauseMenu/Resume/Text",
    "FinishCanvas/outcomeText",
    "FinishCanvas/Panel/Title",
    "FinishCanvas/Panel/Distance",
    "FinishCanvas/Panel/distanceText",
    "FinishCanvas/loadingScreen/Text",
};

// The size of texts follows kLabels: one text too many does not compile, but one too few does and
// leaves a null at the end.
struct RaceLanguageCase {
  const char* code;
  std::array<const char*, kLabels.size()> texts;
  // Only the start of the label, with its two trailing spaces; the amount that follows is not
  // compared.
  const char* moneyCaption;
};

class RaceLanguagesTest : public testing_support::RaceTest,
                          public ::testing::WithParamInterface<RaceLanguageCase> {};

TEST_P(RaceLanguagesTest, TheHudPauseAndResultsSpeakTheDevicesLanguage) {
  const RaceLanguageCase& c = GetParam();
  // The language is set before the race starts, so the scene comes up in it.
  runtime().language().Override(c.code);
  StartRace([] { Write(kMod.key, 1); });
  // The distance and the crash are in place before Finito ends the run, because the results must
  // show both: 1.5 as "1.5 km", and the crash as the outcome text.
  run().distance = 1.5f;
  craft().isCrash = true;
  run().Finito();
  Step();
  for (size_t i = 0; i < kLabels.size(); ++i) EXPECT_EQ(LabelText(kLabels[i]), c.texts[i]) << kLabels[i];
  EXPECT_THAT(LabelText("FinishCanvas/moneyText"), StartsWith(c.moneyCaption));
}

// The last case, "it", stands for a language without texts and expects the same words as "en". The
// codes also name the tests, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, RaceLanguagesTest,
    ::testing::Values(
        RaceLanguageCase{
            "en",
            {"SCORE", "PAUSED", "RESUME", "CRASHED!", "RESULTS", "Distance", "1.5 km", "LOADING..."},
            "YOUR MONEY  "},
        RaceLanguageCase{"tr",
                         {"SKOR", "DURAKLATILDI", "DEVAM ET", "KAZA YAPTIN!", "SONUÇLAR", "Mesafe", "1.5 km",
                          "YÜKLENİYOR..."},
                         "PARAN  "},
        RaceLanguageCase{"es",
                         {"PUNTOS", "PAUSA", "CONTINUAR", "¡CHOCASTE!", "RESULTADOS", "Distancia", "1.5 km",
                          "CARGANDO..."},
                         "TU DINERO  "},
        RaceLanguageCase{"pt",
                         {"PONTOS", "PAUSADO", "CONTINUAR", "VOCÊ BATEU!", "RESULTADOS", "Distância",
                          "1.5 km", "CARREGANDO..."},
                         "SEU DINHEIRO  "},
        RaceLanguageCase{"id",
                         {"SKOR", "JEDA", "LANJUTKAN", "TABRAKAN!", "HASIL", "Jarak", "1.5 km", "MEMUAT..."},
                         "UANGMU  "},
        RaceLanguageCase{
            "de",
            {"PUNKTE", "PAUSE", "WEITER", "UNFALL!", "ERGEBNISSE", "Strecke", "1.5 km", "LADEN..."},
            "DEIN GELD  "},
        RaceLanguageCase{
            "fr",
            {"SCORE", "PAUSE", "REPRENDRE", "ACCIDENT !", "RÉSULTATS", "Distance", "1.5 km", "CHARGEMENT..."},
            "VOTRE ARGENT  "},
        RaceLanguageCase{
            "it",
            {"SCORE", "PAUSED", "RESUME", "CRASHED!", "RESULTS", "Distance", "1.5 km", "LOADING..."},
            "YOUR MONEY  "}),
    [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace game
