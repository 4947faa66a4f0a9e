/*
 * Fills the prompt's four labels with translations at start and carries out its two answers, both
 * of which destroy the prompt's object.
 */
#include "menu/rate_game.h"

#include <array>

#include "build_settings.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/system/application.h"
#include "platform/system/store_page_url.h"
#include "services/translations.h"

namespace game {
namespace {

using engine::Language;

constexpr std::array kLanguages = {Language::Turkish, Language::Spanish, Language::Indonesian};

// One row per label, one column per language in the order of kLanguages. The rows must also keep
// the order in which DilAta lists the labels, or texts land on the wrong ones.
constexpr std::array<LabelTexts<3>, 4> kTexts = {{
    {"Oyunu Beğendiniz Mi?", "Te Gusta El Juego?", "Apakah Kamu Suka Permainan??"},
    {"Bizi Oylayın", "Nos Califica", "Nilai Kami"},
    {"Evet", "Si", "Ya"},
    {"Şimdi Değil", "Ahora No", "Tidak Sekarang"},
}};

}  // namespace

const ScreenTexts<3, 4> RateGame::kLabelTexts{kLanguages, kTexts};

void RateGame::DilAta() {
  WriteTranslations(kLabelTexts, {rateAskText, rateUsText, yesBtnText, notNowText});
}

void RateGame::YesRate() {
  engine::Application::Get().OpenUrl(engine::StorePageUrl(build_settings::kPackage));
  engine::Destroy(gameObject());
}

void RateGame::NotNow() {
  engine::Destroy(gameObject());
}

}  // namespace game
