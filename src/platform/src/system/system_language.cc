/*
 * Maps the system's preferred locale to one of the languages in a small table, once, at
 * construction. The same table serves the lookup and the printed list of codes, while the check of
 * a code's form does not consult it.
 */
#include "platform/system/system_language.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {
namespace {

// Codes must be in lower case, as the comparison folds only the other side. The order here is also
// the order of TranslatedCodes.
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

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

template <class Test>
bool All(std::string_view text, Test test) {
  for (const char c : text)
    if (!test(c)) return false;
  return true;
}

bool EqualIgnoringCase(std::string_view text, std::string_view lowerCase) {
  if (text.size() != lowerCase.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (ToLowerAscii(text[i]) != lowerCase[i]) return false;
  return true;
}

Language FromPreferredLocales() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return Language::Other;
  // Only the first preference counts; a later one is not tried even if the first has no entry in
  // the table. SDL ends the array with a null language, so an empty list gives Other.
  const Language language =
      locales[0].language ? SystemLanguage::FromLocale(locales[0].language) : Language::Other;
  SDL_free(locales);
  return language;
}

}  // namespace

SystemLanguage::SystemLanguage() : language_(FromPreferredLocales()) {}

// For example "pt_BR.UTF-8" is cut to "pt" and gives Portuguese. The whole code must match, so
// "eng" gives Other.
Language SystemLanguage::FromLocale(std::string_view locale) {
  // The language is what comes before the region, the encoding or the variant.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  for (const auto& [iso, language] : kCodes)
    if (EqualIgnoringCase(code, iso)) return language;
  return Language::Other;
}

// Checks the form only, so a well-formed code with no translation passes. "es-419" and "pt_BR" are
// accepted; "en-" and "zh-Hant" are not, as a region must be two letters or three digits.
bool SystemLanguage::IsLanguageCode(std::string_view code) {
  const size_t separator = code.find_first_of("-_");
  const std::string_view language = code.substr(0, separator);
  if (language.size() < 2 || language.size() > 3 || !All(language, IsAsciiLetter)) return false;
  if (separator == std::string_view::npos) return true;
  const std::string_view region = code.substr(separator + 1);
  return (region.size() == 2 && All(region, IsAsciiLetter)) ||
         (region.size() == 3 && All(region, IsAsciiDigit));
}

std::string SystemLanguage::TranslatedCodes() {
  std::string list;
  for (size_t i = 0; i < std::size(kCodes); ++i) {
    // A language known by a second code is listed once, by its first.
    const auto sameLanguage = [&](const auto& earlier) { return earlier.second == kCodes[i].second; };
    // "in" is skipped because "id" came before it, which leaves "en, tr, es, pt, id, de, fr".
    if (std::any_of(kCodes, kCodes + i, sameLanguage)) continue;
    if (!list.empty()) list += ", ";
    list += kCodes[i].first;
  }
  return list;
}

}  // namespace engine
