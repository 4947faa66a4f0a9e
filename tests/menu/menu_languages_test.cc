// Every label of the menu's language tables, on a device in each language the game has texts for and
// in one it has none for: each shows its table's text in the device's language, or, where the table
// leaves that language out (the rate prompt knows three), the game's own text it was built with. A few
// rows are spelled out, so a table that lost its odd spellings (missing question marks and all) shows.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "menu/car_menu.h"
#include "menu/menu_controller.h"
#include "menu/mod_ekran.h"
#include "menu/rate_game.h"
#include "services/game_texts.h"
#include "support/menu_fixture.h"

namespace game {
namespace {

// Each table's labels by their place in the menu, in the order the table writes them; the rate prompt
// is a scene root of its own.
constexpr std::array kMenuLabels = {
    "MenuCanvas/exitEkran/Panel/exitHeader",
    "MenuCanvas/exitEkran/Panel/YesQuit/exitYes",
    "MenuCanvas/exitEkran/Panel/NoQuit/exitNo",
    "MenuCanvas/otherGamesScreen/Panel/Game1/download1",
    "MenuCanvas/anaEkran/ekstraBtn/Buttons/Rate/rateText",
    "MenuCanvas/anaEkran/ekstraBtn/Buttons/OtherGames/otherGamesText",
    "MenuCanvas/otherGamesScreen/Panel/otherGameHeaderText",
};
constexpr std::array kGarageLabels = {
    "MenuCanvas/arabaEkran/Abilities/Rows/Engine/sliderMoneyText",
    "MenuCanvas/arabaEkran/Abilities/Rows/Brake/sliderBrakingText",
    "MenuCanvas/arabaEkran/Abilities/Rows/Manevra/sliderHandlingText",
};
constexpr std::array kModeLabels = {
    "MenuCanvas/modEkran/gameModeText",
    "MenuCanvas/modEkran/Career/CareerBtn/careerText",
    "MenuCanvas/modEkran/Endless/endlessText",
    "MenuCanvas/modEkran/Endless/highScoreText",
    "MenuCanvas/modEkran/gorevCanvas/Panel/finishText",
    "MenuCanvas/modEkran/gorevCanvas/Panel/inText",
    "MenuCanvas/modEkran/gorevCanvas/Panel/collectText",
};
constexpr std::array kRateLabels = {
    "RateUs/Panel/rateAskText",
    "RateUs/Panel/rateUsText",
    "RateUs/Panel/YesRate/yesBtnText",
    "RateUs/Panel/NotNow/notNowText",
};

// The game's own text each label is built with, which it keeps where its table leaves the device's
// language out; and labels no table writes, which show the game's own text in every language.
const std::map<std::string, GameText> kAuthored = {
    {"MenuCanvas/exitEkran/Panel/exitHeader", GameText::QuitQuestion},
    {"MenuCanvas/exitEkran/Panel/YesQuit/exitYes", GameText::Yes},
    {"MenuCanvas/exitEkran/Panel/NoQuit/exitNo", GameText::No},
    {"MenuCanvas/otherGamesScreen/Panel/Game1/download1", GameText::Download},
    {"MenuCanvas/anaEkran/ekstraBtn/Buttons/Rate/rateText", GameText::RateUs},
    {"MenuCanvas/anaEkran/ekstraBtn/Buttons/OtherGames/otherGamesText", GameText::MoreGames},
    {"MenuCanvas/otherGamesScreen/Panel/otherGameHeaderText", GameText::OurOtherGames},
    {"MenuCanvas/arabaEkran/Abilities/Rows/Engine/sliderMoneyText", GameText::Engine},
    {"MenuCanvas/arabaEkran/Abilities/Rows/Brake/sliderBrakingText", GameText::Brakes},
    {"MenuCanvas/arabaEkran/Abilities/Rows/Manevra/sliderHandlingText", GameText::Handling},
    {"MenuCanvas/modEkran/gameModeText", GameText::SelectGameMode},
    {"MenuCanvas/modEkran/Career/CareerBtn/careerText", GameText::Career},
    {"MenuCanvas/modEkran/Endless/endlessText", GameText::Endless},
    {"MenuCanvas/modEkran/Endless/highScoreText", GameText::HighScores},
    {"MenuCanvas/modEkran/gorevCanvas/Panel/finishText", GameText::FinishInLimitedTime},
    {"MenuCanvas/modEkran/gorevCanvas/Panel/inText", GameText::And},
    {"MenuCanvas/modEkran/gorevCanvas/Panel/collectText", GameText::CollectStars},
    {"RateUs/Panel/rateAskText", GameText::RateQuestion},
    {"RateUs/Panel/rateUsText", GameText::RateUs},
    {"RateUs/Panel/YesRate/yesBtnText", GameText::Yes},
    {"RateUs/Panel/NotNow/notNowText", GameText::NotNow},
};
const std::map<std::string, GameText> kUntranslated = {
    {"MenuCanvas/anaEkran/Play1/Text", GameText::Play},
    {"MenuCanvas/settingsEkran/Panel/Title", GameText::Settings},
    {"MenuCanvas/arabaEkran/kilitImg/Text", GameText::Locked},
    {"MenuCanvas/modEkran/Back3/Text", GameText::Back},
    {"MenuCanvas/modEkran/gorevCanvas/Panel/GoBtn/Text", GameText::Go},
};

class MenuLanguagesTest : public testing_support::MenuTest,
                          public ::testing::WithParamInterface<const char*> {
 protected:
  template <std::size_t Languages, std::size_t Labels>
  void ExpectTable(const ScreenTexts<Languages, Labels>& table,
                   const std::array<const char*, Labels>& paths) {
    const int column = TranslationColumn(table.languages);
    for (std::size_t i = 0; i < Labels; ++i) {
      const std::string_view expected =
          column < 0 ? Text(kAuthored.at(paths[i])) : table.texts[i][static_cast<std::size_t>(column)];
      EXPECT_EQ(LabelText(paths[i]), expected) << paths[i];
    }
  }
};

TEST_P(MenuLanguagesTest, EveryLabelSpeaksTheDevicesLanguageWhereItsTableHasIt) {
  runtime().language().Override(GetParam());
  OpenEveryScreen();
  ExpectTable(MenuController::kLabelTexts, kMenuLabels);
  ExpectTable(CarMenu::kLabelTexts, kGarageLabels);
  ExpectTable(ModEkran::kLabelTexts, kModeLabels);
  ExpectTable(RateGame::kLabelTexts, kRateLabels);
  for (const auto& [path, text] : kUntranslated) EXPECT_EQ(LabelText(path), Text(text)) << path;
}

// "it": no texts in Italian, so the scene's English everywhere and the tables write nothing.
INSTANTIATE_TEST_SUITE_P(Languages, MenuLanguagesTest,
                         ::testing::Values("en", "tr", "es", "pt", "id", "de", "fr", "it"),
                         [](const auto& info) { return std::string(info.param); });

class MenuLanguageSpellingsTest : public testing_support::MenuTest {};

TEST_F(MenuLanguageSpellingsTest, TheTablesKeepTheirOwnSpellings) {
  struct Row {
    const char* language;
    const char* path;
    const char* text;
  };
  for (const Row& row : {
           Row{"tr", "MenuCanvas/exitEkran/Panel/exitHeader", "OYUNDAN ÇIKMAK İSTİYOR MUSUNUZ?"},
           // The brake heading is Portuguese in the Spanish column, and Spanish in the Portuguese one.
           Row{"es", "MenuCanvas/arabaEkran/Abilities/Rows/Brake/sliderBrakingText", "Freio"},
           Row{"pt", "MenuCanvas/arabaEkran/Abilities/Rows/Brake/sliderBrakingText", "Freno"},
           // Outside the prompt's table: its labels are the scene's own, in Portuguese.
           Row{"pt", "RateUs/Panel/rateAskText", "Está gostando do jogo?"},
           Row{"pt", "MenuCanvas/anaEkran/Play1/Text", "JOGAR"},
           Row{"it", "MenuCanvas/exitEkran/Panel/exitHeader", "DO YOU WANT TO QUIT THE GAME?"},
           // No question mark on the quit question; two on the prompt's.
           Row{"id", "MenuCanvas/exitEkran/Panel/exitHeader",
               "Apakah anda benar-benar ingin keluar dari game"},
           Row{"id", "RateUs/Panel/rateAskText", "Apakah Kamu Suka Permainan??"},
           Row{"es", "RateUs/Panel/rateAskText", "Te Gusta El Juego?"},
           Row{"fr", "MenuCanvas/exitEkran/Panel/exitHeader", "Voulez-vous quitter le jeu"},
       }) {
    runtime().language().Override(row.language);
    OpenEveryScreen();
    EXPECT_EQ(LabelText(row.path), row.text) << row.language << " " << row.path;
  }
}

}  // namespace
}  // namespace game
