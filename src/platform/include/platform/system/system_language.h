// The language the player reads: the device's first preferred locale, or the one the command line
// names. Screens compare it with the languages they carry translations for; any other keeps the
// texts authored in the scene.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/service.h"

namespace engine {

enum class Language : uint8_t { English, Turkish, Spanish, Portuguese, Indonesian, German, French, Other };

class SystemLanguage : public Service<SystemLanguage> {
 public:
  // Reads SDL's preferred locales; Other when the platform names none.
  SystemLanguage();

  Language language() const { return language_; }
  // For --lang, headless runs and tests: an ISO 639 code or a locale, as FromLocale reads it.
  void Override(std::string_view code) { language_ = FromLocale(code); }
  void Override(Language language) { language_ = language; }

  // "de", "tr-TR", "pt_BR", "fr_FR.UTF-8", any letter case; Other for a language the game does not
  // translate to, and for anything that is no code at all.
  static Language FromLocale(std::string_view locale);

  // A language code as a player or a device gives one: two or three letters, optionally followed by
  // "-" or "_" and a region of two letters or three digits ("it", "pt-BR", "es_419"), any letter case.
  static bool IsLanguageCode(std::string_view code);
  // The codes of the languages the game has texts for, as a list to show a player: "en, tr, ...".
  static std::string TranslatedCodes();

 private:
  Language language_;
};

}  // namespace engine
