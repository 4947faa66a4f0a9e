/*
 * Picks the language once, at construction, from the first locale SDL reports. The locale is cut
 * down to its language code and looked up in a table; an unknown code gives Language::Other, as
 * does having no locale.
 */
#include "platform/system/system_language.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"en", Language::English},
    {"tr", Language::Turkish},
    {"es", Language::Spanish},
    {"pt", Language::Portuguese},
    {"id", Language::Indonesian},
    // Android still names Indonesian by its withdrawn code.
    {"in", Language::Indonesian},
    {"de", Language::German},
    {"fr", Language::French},
};

char ToLowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only text is folded, so lowerCase must already be in lower case.
bool EqualIgnoringCase(std::string_view text, std::string_view lowerCase) {
  if (text.size() != lowerCase.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (ToLowerAscii(text[i]) != lowerCase[i]) return false;
  return true;
}

Language FromPreferredLocales() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return Language::Other;
  const Language language =
      locales[0].language ? SystemLanguage::FromLocale(locales[0].language) : Language::Other;
  // The language is read before this, since the strings go with the list.
  SDL_free(locales);
  return language;
}

}  // namespace

SystemLanguage::SystemLanguage() : language_(FromPreferredLocales()) {}

// "pt_BR" is looked up as "pt"; without a separator the search gives npos and substr keeps the
// whole text.
Language SystemLanguage::FromLocale(std::string_view locale) {
  // The language is what comes before the region, the encoding or the variant.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  for (const auto& [iso, language] : kCodes)
    if (EqualIgnoringCase(code, iso)) return language;
  return Language::Other;
}

}  // namespace engine
