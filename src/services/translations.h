// Screens write their own labels in the few languages they carry texts for. Each screen has a table:
// its languages in a fixed order, and for every label one text per language. A device in any other
// language keeps the texts the scene authored.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/system/system_language.h"
#include "platform/ui/label.h"

namespace game {

template <std::size_t Languages>
using LabelTexts = std::array<std::string_view, Languages>;

// A screen's whole table, for whoever needs to know what each label should say (its tests).
template <std::size_t Languages, std::size_t Labels>
struct ScreenTexts {
  std::array<engine::Language, Languages> languages;
  std::array<LabelTexts<Languages>, Labels> texts;
};

// The languages most screens carry, in the order they are compared.
inline constexpr std::array kScreenLanguages = {engine::Language::Turkish,    engine::Language::Spanish,
                                                engine::Language::Portuguese, engine::Language::Indonesian,
                                                engine::Language::German,     engine::Language::French};

// The first of the table's languages that is the system's own, as its column; -1 when none is.
template <std::size_t Languages>
int TranslationColumn(const std::array<engine::Language, Languages>& languages) {
  const engine::Language system = engine::SystemLanguage::Get().language();
  for (std::size_t i = 0; i < Languages; ++i)
    if (languages[i] == system) return static_cast<int>(i);
  return -1;
}

// Writes every label its text in the system language, or leaves them all as they are.
template <std::size_t Languages, std::size_t Labels>
void WriteTranslations(const std::array<engine::Language, Languages>& languages,
                       const std::array<LabelTexts<Languages>, Labels>& texts,
                       const std::array<engine::Label*, Labels>& labels) {
  const int column = TranslationColumn(languages);
  if (column < 0) return;
  for (std::size_t i = 0; i < Labels; ++i) labels[i]->SetText(texts[i][column]);
}

template <std::size_t Languages, std::size_t Labels>
void WriteTranslations(const ScreenTexts<Languages, Labels>& table,
                       const std::array<engine::Label*, Labels>& labels) {
  WriteTranslations(table.languages, table.texts, labels);
}

}  // namespace game
