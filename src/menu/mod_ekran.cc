#include "menu/mod_ekran.h"

#include <algorithm>

#include "platform/core/number_text.h"
#include "platform/ui/label.h"
#include "services/settings_keys.h"

namespace game {
namespace {

void Show(engine::Label* label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

void ModEkran::GorevHesap() {
  const int level = Read(kLevel);
  Write(kOynananLevel.key, level);
  // Widened so that a tampered level in the millions still gives finite, positive targets.
  const double l = level;
  distanceG = static_cast<float>(100 * l + 2300);
  timeG = static_cast<float>(79 - 3 * l);
  if (timeG < 45) {
    timeG = 45;
    distanceG = static_cast<float>(100 * l + 2400);
  }
  starG = static_cast<int>(std::min<long long>(level + 1LL, 8));

  Show(distanceText, engine::OneDecimalText(distanceG / 1000).Append(" km"));
  Show(timeText, engine::FloatText(timeG).Append(" sec"));
  Show(starText, engine::IntText(starG));
  Show(gorevLevelText, engine::ShortText("LEVEL ").AppendInt(level));
}

void ModEkran::ResetMission() {
  distanceG = 2400;
  timeG = 92;
  starG = 5;
}

}  // namespace game
