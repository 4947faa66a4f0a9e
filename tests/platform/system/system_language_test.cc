/*
 * Covers the route from a locale string to a Language value, and the separate check on how a
 * language code is spelled. The table tests call static functions and need no setup. The last test
 * builds a SystemLanguage object, whose answer depends on environment variables, so it sets these
 * through a scoped helper first.
 */
#include "platform/system/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

TEST(SystemLanguageTest, LocaleCodesMapToTheLanguagesTheGameTranslates) {
  struct Case {
    const char* locale;
    Language language;
  };
  // Case, region, encoding and modifier don't affect the result: es_ES.UTF-8 is decided by es
  // alone. The language part must match whole, so tur and trx are not taken for tr. The older code
  // in counts as Indonesian, like id.
  for (const Case c : {
           Case{"en", Language::English},
           Case{"en_US", Language::English},
           Case{"tr", Language::Turkish},
           Case{"tr-TR", Language::Turkish},
           Case{"es_ES.UTF-8", Language::Spanish},
           Case{"pt_BR", Language::Portuguese},
           Case{"PT", Language::Portuguese},
           Case{"id", Language::Indonesian},
           Case{"in_ID", Language::Indonesian},
           Case{"de_DE@euro", Language::German},
           Case{"de", Language::German},
           Case{"fr_CA", Language::French},
           Case{"it", Language::Other},
           Case{"it_IT", Language::Other},
           Case{"", Language::Other},
           Case{"C", Language::Other},
           Case{"t", Language::Other},
           Case{"tur", Language::Other},
           Case{"_tr", Language::Other},
           Case{"trx", Language::Other},
       }) {
    EXPECT_EQ(SystemLanguage::FromLocale(c.locale), c.language) << '"' << c.locale << '"';
  }
}

TEST(SystemLanguageTest, ALanguageCodeIsTwoOrThreeLettersWithAnOptionalRegion) {
  struct Case {
    const char* code;
    bool accepted;
  };
  // Only the form counts, so it passes here although FromLocale maps it to Other. A region is two
  // letters or three digits, which is why es-419 passes while es-41 and pt-BRA fail.
  for (const Case c : {
           Case{"it", true},           Case{"IT", true},      Case{"fil", true},    Case{"pt-BR", true},
           Case{"pt_br", true},        Case{"es-419", true},  Case{"", false},      Case{"e", false},
           Case{"engl", false},        Case{"12!", false},    Case{"e1", false},    Case{"pt-", false},
           Case{"pt-B", false},        Case{"pt-BRA", false}, Case{"es-41", false}, Case{"pt-BR-x", false},
           Case{"de_DE.UTF-8", false}, Case{"../tr", false},  Case{"tr ", false},
       }) {
    EXPECT_EQ(SystemLanguage::IsLanguageCode(c.code), c.accepted) << '"' << c.code << '"';
  }
}

TEST(SystemLanguageTest, TheTranslatedCodesNameEachLanguageOnce) {
  EXPECT_EQ(SystemLanguage::TranslatedCodes(), "en, tr, es, pt, id, de, fr");
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied before the variable changes; old_ stays empty if it was unset.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty old_ means unset again, which differs from restoring an empty string.
  ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

// SDL reads a desktop's preferred locales from these variables.
TEST(SystemLanguageTest, ThePreferredLocaleGivesTheLanguageAndAnOverrideWins) {
  const ScopedEnvironment lang("LANG", "de_DE.UTF-8");
  // Cleared so that the settings of the machine running the test cannot compete with LANG.
  const ScopedEnvironment language("LANGUAGE", nullptr);
  const ScopedEnvironment all("LC_ALL", nullptr);

  SystemLanguage system;
  EXPECT_EQ(system.language(), Language::German);
  system.Override("tr");
  EXPECT_EQ(system.language(), Language::Turkish);
  // A later override replaces the earlier one, and an untranslated code gives Other instead of
  // falling back to the German from LANG.
  system.Override("it");
  EXPECT_EQ(system.language(), Language::Other);
}

}  // namespace
}  // namespace engine
