// The catalogue as a whole: every text in every language, the key help's columns still lined up after
// translation, and capitals kept where the English is in capitals.
#include "services/game_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace game {
namespace {

using engine::Language;

constexpr std::array kLanguages = {Language::English,    Language::Turkish,    Language::Spanish,
                                   Language::Portuguese, Language::Indonesian, Language::German,
                                   Language::French};

GameText Nth(int i) {
  return static_cast<GameText>(i);
}
constexpr int kTexts = static_cast<int>(GameText::Count);

TEST(GameTextsTest, EveryTextIsWrittenInEveryLanguageAndEnglishStandsInForOthers) {
  for (int i = 0; i < kTexts; ++i) {
    for (Language language : kLanguages)
      EXPECT_FALSE(Text(Nth(i), language).empty()) << i << " in " << static_cast<int>(language);
    EXPECT_EQ(Text(Nth(i), Language::Other), Text(Nth(i), Language::English)) << i;
  }
}

size_t Lines(std::string_view text) {
  return 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The help reads across: the nth line of each column is about the same action.
TEST(GameTextsTest, TheKeyHelpsColumnsHaveALineForEachActionInEveryLanguage) {
  const size_t actions = Lines(Text(GameText::KeysActions, Language::English));
  for (Language language : kLanguages) {
    EXPECT_EQ(Lines(Text(GameText::KeysActions, language)), actions) << static_cast<int>(language);
    EXPECT_EQ(Lines(Text(GameText::KeysKeyboard, language)), actions) << static_cast<int>(language);
    EXPECT_EQ(Lines(Text(GameText::KeysGamepad, language)), actions) << static_cast<int>(language);
  }
}

// Lower-case letters of the seven languages, as UTF-8.
bool HasLowerCase(std::string_view text) {
  if (std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return true;
  for (std::string_view letter :
       {"ç", "ğ", "ı", "ö", "ş", "ü", "á", "à", "â", "ã", "ä", "é", "è", "ê", "í", "ñ", "ó", "ô", "õ", "ú"})
    if (text.find(letter) != std::string_view::npos) return true;
  return false;
}

TEST(GameTextsTest, TextsInCapitalsInEnglishAreInCapitalsInEveryLanguage) {
  for (int i = 0; i < kTexts; ++i) {
    if (HasLowerCase(Text(Nth(i), Language::English))) continue;
    for (Language language : kLanguages)
      EXPECT_FALSE(HasLowerCase(Text(Nth(i), language))) << Text(Nth(i), language);
  }
}

}  // namespace
}  // namespace game
