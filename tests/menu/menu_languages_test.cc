// Every label of the menu's language tables, and a sample of the texts the menu scene carries itself,
// on a device in each language the game has texts for and in one it has none for. The tables'
// own spellings stand as they are, missing question marks and all; where a table leaves a language
// out (the rate prompt knows three), its labels keep the scene's text in that language.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "menu/mod_ekran.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"
#include "services/settings_keys.h"
#include "support/menu_fixture.h"

namespace game {
namespace {

// The labels looked at, by their place in the menu; the rate prompt is a scene root of its own.
constexpr std::array kLabels = {
    // The menu's table.
    "MenuCanvas/exitEkran/Panel/exitHeader",
    "MenuCanvas/exitEkran/Panel/YesQuit/exitYes",
    "MenuCanvas/exitEkran/Panel/NoQuit/exitNo",
    "MenuCanvas/otherGamesScreen/Panel/Game1/download1",
    "MenuCanvas/anaEkran/ekstraBtn/Buttons/Rate/rateText",
    "MenuCanvas/anaEkran/ekstraBtn/Buttons/OtherGames/otherGamesText",
    "MenuCanvas/otherGamesScreen/Panel/otherGameHeaderText",
    // The garage's headings.
    "MenuCanvas/arabaEkran/Abilities/Rows/Engine/sliderMoneyText",
    "MenuCanvas/arabaEkran/Abilities/Rows/Brake/sliderBrakingText",
    "MenuCanvas/arabaEkran/Abilities/Rows/Manevra/sliderHandlingText",
    // The mode screen's table.
    "MenuCanvas/modEkran/gameModeText",
    "MenuCanvas/modEkran/Career/CareerBtn/careerText",
    "MenuCanvas/modEkran/Endless/endlessText",
    "MenuCanvas/modEkran/Endless/highScoreText",
    "MenuCanvas/modEkran/gorevCanvas/Panel/finishText",
    "MenuCanvas/modEkran/gorevCanvas/Panel/inText",
    "MenuCanvas/modEkran/gorevCanvas/Panel/collectText",
    // The rate prompt's table, which knows Turkish, Spanish and Indonesian only.
    "RateUs/Panel/rateAskText",
    "RateUs/Panel/rateUsText",
    "RateUs/Panel/YesRate/yesBtnText",
    "RateUs/Panel/NotNow/notNowText",
    // Texts no table writes: the scene's own.
    "MenuCanvas/anaEkran/Play1/Text",
    "MenuCanvas/settingsEkran/Panel/Title",
    "MenuCanvas/arabaEkran/kilitImg/Text",
    "MenuCanvas/modEkran/Back3/Text",
    "MenuCanvas/modEkran/gorevCanvas/Panel/GoBtn/Text",
};

// One language's expectations: the code handed to Override and one caption for each entry of
// kLabels, matched by position alone. Nothing in a row names its label, so a caption one place too
// early or too late is compared with the neighbouring label. A label added to kLabels needs its
// caption at the same index in all eight rows below.
struct LanguageCase {
  // Doubles as the suffix of the test's name, where gtest takes only letters, digits and
  // underscores: a code such as "pt-BR" would have to be rewritten in the name lambda first. Two
  // rows with the same code would clash too, since the names within one instantiation must differ.
  const char* code;
  // The size follows kLabels, 26 entries as it stands, so a row with a caption too many does not
  // compile. A row with one too few does compile: aggregate initialization leaves the last
  // pointers null, and a null const char* must not be compared with a std::string. Index 0 is the
  // quit question, 10 the mode screen's heading, 17 the prompt's question, and 21 to 25 are the
  // scene's own texts.
  std::array<const char*, kLabels.size()> texts;
};

// gtest builds a new fixture for each row, and each one enters the menu again, so every language
// starts from labels built for it rather than from captions the row before has already replaced.
class MenuLanguagesTest : public testing_support::MenuTest,
                          public ::testing::WithParamInterface<LanguageCase> {
 protected:
  // The mode screen with the rate prompt up, the garage and the main screen's overlays all built.
  void OpenEveryLabel() {
    // The stored count of 4 makes the single start press below the fifth (4 + 1 = 5), the one that
    // brings up the rate prompt in place of a run. With 3 or 5 stored, the same press would start
    // a run instead: there would be no RateUs to read, and the race scene would soon replace the
    // menu and its labels.
    EnterMenu(true, [] { Write(kRate.key, 4); });
    // Goes on from the garage to the mode screen. The frame stepped after it comes before the
    // lookup of ModEkran, the same order in which the mode screen's own tests reach that
    // component.
    menu().Play2();
    Step();
    // The press is a call on the component rather than a tap, so it does not depend on where the
    // button lies. Which start button is used matters little here: GoBtn brings the prompt up from
    // the same counter. The run's own delay never starts, so the menu stays loaded for all the
    // reads that follow.
    scene().FindPath("MenuCanvas/modEkran")->GetComponent<ModEkran>()->OneWayBtn();
    // The prompt exists as soon as the press returns, but its captions are read only after a frame
    // has passed, as in the mode screen's language test.
    Step();
  }
  // Reads a label by its full path from a scene root, so that one helper serves both MenuCanvas
  // and RateUs. It answers an empty string when there is nothing to read, and since no caption in
  // the rows is empty, the caller's comparison then fails as well and the gap cannot pass
  // unnoticed.
  std::string TextAt(const char* path) {
    const engine::GameObject* object = scene().FindPath(path);
    // An EXPECT rather than an ASSERT, because gtest's fatal assertions return without a value and
    // so compile only in functions returning void. The test therefore goes on to the remaining
    // labels, and a path that leads nowhere gives two failures: this one with the path, then the
    // caller's with the caption it wanted.
    EXPECT_NE(object, nullptr) << path;
    // The null check on the object has to come first, as the EXPECT above does not stop the
    // function. An object found without a Label ends in the same empty string, but only the
    // caller's comparison reports it. Whether the object is shown plays no part: the mission
    // panel's captions are read here while the panel is still shut.
    const engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
    return label ? label->text() : "";
  }
};

// Covers 26 labels in each of eight languages, 208 comparisons in all. The labels come from
// several tables and from the scene itself, and the test checks what finally stands in each label,
// not which of these sources wrote it.
TEST_P(MenuLanguagesTest, EveryLabelSpeaksTheDevicesLanguage) {
  const LanguageCase& c = GetParam();
  // The language is set before the menu is entered, because the scene takes its own texts in the
  // language it is built for and the tables then write over some of them. The captions that no
  // table touches, such as PLAY or BACK, depend on this order.
  runtime().language().Override(c.code);
  OpenEveryLabel();
  // TextAt returns a std::string, so the characters are compared and not two pointers. The match
  // is exact: "Evet" and "EVET" differ, as do "Si" and "Sí", which keeps the spellings and the
  // capitals of each table fixed. The loop does not stop at a mismatch, so one run lists every
  // wrong label of a language, each with its path.
  for (size_t i = 0; i < kLabels.size(); ++i) EXPECT_EQ(TextAt(kLabels[i]), c.texts[i]) << kLabels[i];
}

// The same English caption can have different sources, so its translations need not agree. "RATE
// US" stands at index 4 (main screen) and index 18 (prompt): Turkish has "Oy Ver" and "Bizi
// Oylayın", each from its own table, while German has "Bewertung" from the menu's table and
// "BEWERTE UNS" from the scene, the prompt's table having no German. The "en" and "it" rows hold
// the same 26 texts, so a change to the scene's English belongs in both.
INSTANTIATE_TEST_SUITE_P(
    Languages, MenuLanguagesTest,
    ::testing::Values(LanguageCase{"en",
                                   {"DO YOU WANT TO QUIT THE GAME?",
                                    "YES",
                                    "NO",
                                    "DOWNLOAD",
                                    "RATE US",
                                    "MORE GAMES",
                                    "OUR OTHER GAMES",
                                    "ENGINE",
                                    "BRAKES",
                                    "HANDLING",
                                    "SELECT GAME MODE",
                                    "CAREER",
                                    "ENDLESS",
                                    "HIGH SCORES",
                                    "Finish the road in limited time",
                                    "and",
                                    "Collect stars",
                                    "Do you like the game?",
                                    "RATE US",
                                    "YES",
                                    "NOT NOW",
                                    "PLAY",
                                    "SETTINGS",
                                    "LOCKED",
                                    "BACK",
                                    "GO"}},
                      LanguageCase{"tr",
                                   {"OYUNDAN ÇIKMAK İSTİYOR MUSUNUZ?",
                                    "EVET",
                                    "HAYIR",
                                    "YÜKLE",
                                    "Oy Ver",
                                    "Diğer Oyunlar",
                                    "Diğer Oyunlarımız",
                                    "Hız",
                                    "Fren",
                                    "Sürüş",
                                    "Oyun Modu Seç",
                                    "Kariyer",
                                    "Sonsuz",
                                    "En Yüksek Puanlar",
                                    "Sınırlı Sürede Yolu Bitir",
                                    "Ve",
                                    "Yıldızları Topla",
                                    "Oyunu Beğendiniz Mi?",
                                    "Bizi Oylayın",
                                    "Evet",
                                    "Şimdi Değil",
                                    "OYNA",
                                    "AYARLAR",
                                    "KİLİTLİ",
                                    "GERİ",
                                    "BAŞLA"}},
                      // The prompt's question has no opening mark; the brake heading is Portuguese, the
                      // Portuguese one Spanish.
                      LanguageCase{"es",
                                   {"¿De Verdad Quieres Salir Del Juego?",
                                    "Si",
                                    "No",
                                    "Descargar",
                                    "Nos Califica",
                                    "Otros Juegos",
                                    "Nuestros Otros Juegos",
                                    "Velocidad",
                                    "Freio",
                                    "Conduciendo",
                                    "Modos De Juego",
                                    "Carrera",
                                    "Interminable",
                                    "Puntuaciones Altas",
                                    "Terminar El Camino En Tiempo Limitado",
                                    "Y",
                                    "Recoger Estrellas",
                                    "Te Gusta El Juego?",
                                    "Nos Califica",
                                    "Si",
                                    "Ahora No",
                                    "JUGAR",
                                    "AJUSTES",
                                    "BLOQUEADO",
                                    "ATRÁS",
                                    "VAMOS"}},
                      // Outside the prompt's table: its labels are the scene's Portuguese.
                      LanguageCase{"pt",
                                   {"Deseja Realmente Sair Do Jogo?",
                                    "Sim",
                                    "Não",
                                    "Baixar",
                                    "Nos Avalie",
                                    "Outros jogos",
                                    "Nossos outros jogos",
                                    "Rapidez",
                                    "Freno",
                                    "Dirigindo",
                                    "Modos de Jogo",
                                    "Carreira",
                                    "Sem Fim",
                                    "Notas Altas",
                                    "Termine A Estrada Em Tempo Limitado",
                                    "E",
                                    "Coletar Estrelas",
                                    "Está gostando do jogo?",
                                    "AVALIE-NOS",
                                    "SIM",
                                    "AGORA NÃO",
                                    "JOGAR",
                                    "AJUSTES",
                                    "BLOQUEADO",
                                    "VOLTAR",
                                    "VAMOS"}},
                      // The quit question has no question mark, the mission's "Finish" line is one word, and
                      // the prompt's question ends in two marks.
                      LanguageCase{"id",
                                   {"Apakah anda benar-benar ingin keluar dari game",
                                    "Ya",
                                    "Tidak",
                                    "Unduh",
                                    "Nilai Kami",
                                    "Game Lainnya",
                                    "Game Kami Yang Lain",
                                    "Kecepetan",
                                    "Rem",
                                    "Menyetir",
                                    "Mode Permainan",
                                    "Karier",
                                    "Tak Ada Habisnya",
                                    "Nilai Yang Tinggi",
                                    "Selesai",
                                    "Di",
                                    "Mengumpulkan Bintang",
                                    "Apakah Kamu Suka Permainan??",
                                    "Nilai Kami",
                                    "Ya",
                                    "Tidak Sekarang",
                                    "MAIN",
                                    "PENGATURAN",
                                    "TERKUNCI",
                                    "KEMBALI",
                                    "MULAI"}},
                      LanguageCase{"de",
                                   {"Möchten Sie Das Spiel Beenden?",
                                    "Ja",
                                    "Nein",
                                    "Herunterladen",
                                    "Bewertung",
                                    "Andere Spiele",
                                    "Unsere Anderen Spiele",
                                    "Motor",
                                    "Bremse",
                                    "Fahren",
                                    "Wähle den Spielemodus",
                                    "Werdegang",
                                    "Endlos",
                                    "Highscores",
                                    "Beende die Straße in begrenzter Zeit",
                                    "und",
                                    "Sterne Sammeln",
                                    "Gefällt dir das Spiel?",
                                    "BEWERTE UNS",
                                    "JA",
                                    "NICHT JETZT",
                                    "SPIELEN",
                                    "EINSTELLUNGEN",
                                    "GESPERRT",
                                    "ZURÜCK",
                                    "LOS"}},
                      // The quit question has no question mark.
                      LanguageCase{"fr",
                                   {"Voulez-vous quitter le jeu",
                                    "Oui",
                                    "Non",
                                    "Télécharger",
                                    "évaluer",
                                    "d'autres jeux",
                                    "Nos Autres Jeux",
                                    "Moteur",
                                    "Frein",
                                    "Conduite",
                                    "Choisissez le mode de jeu",
                                    "Carrière",
                                    "Sans Fin",
                                    "Scores élevés",
                                    "Terminez la route en un temps limité",
                                    "et",
                                    "Collecter des étoiles",
                                    "Le jeu vous plaît ?",
                                    "NOTEZ-NOUS",
                                    "OUI",
                                    "PLUS TARD",
                                    "JOUER",
                                    "PARAMÈTRES",
                                    "VERROUILLÉ",
                                    "RETOUR",
                                    "EN ROUTE"}},
                      // No texts in Italian: the scene's English everywhere, the tables writing nothing.
                      LanguageCase{"it",
                                   {"DO YOU WANT TO QUIT THE GAME?",
                                    "YES",
                                    "NO",
                                    "DOWNLOAD",
                                    "RATE US",
                                    "MORE GAMES",
                                    "OUR OTHER GAMES",
                                    "ENGINE",
                                    "BRAKES",
                                    "HANDLING",
                                    "SELECT GAME MODE",
                                    "CAREER",
                                    "ENDLESS",
                                    "HIGH SCORES",
                                    "Finish the road in limited time",
                                    "and",
                                    "Collect stars",
                                    "Do you like the game?",
                                    "RATE US",
                                    "YES",
                                    "NOT NOW",
                                    "PLAY",
                                    "SETTINGS",
                                    "LOCKED",
                                    "BACK",
                                    "GO"}}),
    [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace game
