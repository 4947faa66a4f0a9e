// The garage's card beside the turntable: the name of the aircraft on display and the figures it
// flies by at its present levels (top speed, acceleration, agility), each with a bar against the top
// of the upgrade scale. A figure that rises, from an upgrade bought or given, counts up to its new
// value and pops with a burst; the aircraft itself bought pops its name with a burst.
#pragma once

#include <array>

#include "platform/core/component.h"
#include "run/flight_figures.h"

namespace engine {
class Animator;
class GameObject;
class Label;
class Slider;
}  // namespace engine

namespace game {

class PurchaseBurst;

class FlightFiguresPanel : public engine::Component {
 public:
  static constexpr float kRiseSeconds = 0.6f;
  static constexpr int kFigures = 3;

  // Each a figure's row: its value, its bar and the animator that pops it.
  struct Row {
    engine::Label* value = nullptr;
    engine::Slider* bar = nullptr;
    engine::Animator* anim = nullptr;
  };
  engine::Label* nameText = nullptr;
  engine::Animator* nameAnim = nullptr;
  std::array<Row, kFigures> rows{};
  PurchaseBurst* burst = nullptr;

  // The figures as the card shows them: the HUD's km/h, its km/h gained a second from low speed,
  // and the agility itself.
  static std::array<float, kFigures> Shown(const FlightFigures& figures);
  // What each bar is full at: the figures at the top of the upgrade scale.
  static std::array<float, kFigures> Tops();

  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowAircraft(int aircraft);
  void Write(const std::array<float, kFigures>& values);
  void Celebrate(engine::Animator* anim, const engine::GameObject& over);

  int aircraft_ = -1;
  bool owned_ = false;
  std::array<float, kFigures> from_{};
  std::array<float, kFigures> target_{};
  float rising_ = kRiseSeconds;
};

}  // namespace game
