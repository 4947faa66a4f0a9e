// What both upgrade panels show, field for field: a gauge, a level and a price for each of the
// engine, the brakes and manoeuvring, and the buy buttons' animation controllers ("yes", "no").
#pragma once

#include <string_view>

namespace engine {
class Animator;
class Label;
class Slider;
}  // namespace engine

namespace game {

struct UpgradeWidgets {
  engine::Slider* engineSlider = nullptr;
  engine::Slider* brakeSlider = nullptr;
  engine::Slider* manevraSlider = nullptr;
  engine::Label* engineRateText = nullptr;
  engine::Label* brakeRateText = nullptr;
  engine::Label* manevraRateText = nullptr;
  engine::Label* buyEngineText = nullptr;
  engine::Label* buyBrakeText = nullptr;
  engine::Label* buyManevraText = nullptr;
  engine::Animator* engineAnim = nullptr;
  engine::Animator* brakeAnim = nullptr;
  engine::Animator* manevraAnim = nullptr;

  // One attribute's widgets, as members, so a panel's rows can be walked in a table.
  struct Row {
    engine::Slider* UpgradeWidgets::*slider;
    engine::Label* UpgradeWidgets::*rateText;
    engine::Label* UpgradeWidgets::*buyText;
    engine::Animator* UpgradeWidgets::*anim;
  };
  static constexpr Row kEngineRow{&UpgradeWidgets::engineSlider, &UpgradeWidgets::engineRateText,
                                  &UpgradeWidgets::buyEngineText, &UpgradeWidgets::engineAnim};
  static constexpr Row kBrakeRow{&UpgradeWidgets::brakeSlider, &UpgradeWidgets::brakeRateText,
                                 &UpgradeWidgets::buyBrakeText, &UpgradeWidgets::brakeAnim};
  static constexpr Row kManevraRow{&UpgradeWidgets::manevraSlider, &UpgradeWidgets::manevraRateText,
                                   &UpgradeWidgets::buyManevraText, &UpgradeWidgets::manevraAnim};

  // Shows a level on a row: the gauge, the level followed by its scale, and the price text.
  void ShowRow(const Row& row, float level, const char* scale, std::string_view price);
};

}  // namespace game
