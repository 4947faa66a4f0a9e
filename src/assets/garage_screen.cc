#include "assets/garage_screen.h"

#include <functional>
#include <string>

#include "assets/ui_builder.h"
#include "menu/abilities.h"
#include "menu/car_menu.h"
#include "menu/eski_ability.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/render/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "services/game_texts.h"

namespace game::assets {
namespace {

constexpr glm::vec4 kCoin{1, 0.8f, 0.1f, 1};
constexpr glm::vec4 kLocked{0.08f, 0.08f, 0.1f, 0.85f};
constexpr glm::vec4 kArrow{0.2f, 0.26f, 0.36f, 0.95f};
constexpr glm::vec2 kRightMiddle{1, 0.5f};
constexpr glm::vec2 kBottomCenter{0.5f, 1};
// The rows of an upgrade panel: one attribute each, stacked.
constexpr float kRowWidth = 380, kRowStep = 176;

// A price on a button: a coin, then the figure, its label named after the field that reads it.
Label& PriceOn(engine::Button& button, const char* priceName, float fontSize) {
  Transform& face = button.transform();
  const float coin = fontSize * 0.9f;
  MakeImage("Coin", face, {kLeftMiddle, {24, 0}, {coin, coin}, {0, 0.5f}}, kCoin, "circle");
  return MakeLabel(priceName, face, {kLeftMiddle, {40 + coin, 0}, {320, fontSize * 1.4f}, {0, 0.5f}}, "0",
                   fontSize, colors::kWhite, Align::Left);
}

GameObject& Badge(const char* name, Transform& parent, const Place& place, std::string_view text) {
  engine::Image& badge = MakeImage(name, parent, place, colors::kGood, "rounded");
  MakeLabel("Text", badge.transform(), FillParent(), text, place.size.y * 0.55f);
  badge.gameObject().SetActive(false);
  return badge.gameObject();
}

// What names one attribute's column of an upgrade panel.
struct ColumnNames {
  const char* root;
  const char* heading;
  GameText headingText;
  const char* slider;
  const char* rateText;
  const char* button;
  const char* buyText;
};

// One attribute's column: heading and level above its gauge, the buy button with its price below.
struct Column {
  Label* heading;
  engine::Slider* slider;
  Label* rateText;
  Label* buyText;
  engine::Animator* anim;
  engine::Button* button;
};

Column BuildColumn(Transform& panel, float y, const ColumnNames& names, float scale,
                   std::function<void()> buy) {
  Transform& at = MakePanel(names.root, panel, {kTopLeft, {0, y}, {kRowWidth, kRowStep}, {0, 0}}).transform();
  Column column{};
  column.heading = &MakeLabel(names.heading, at, {kTopLeft, {0, 0}, {240, 46}, {0, 0}},
                              Text(names.headingText), 36, colors::kAccent, Align::Left);
  column.rateText = &MakeLabel(names.rateText, at, {kTopRight, {0, 0}, {140, 46}, {1, 0}}, "0", 36,
                               colors::kWhite, Align::Right);
  column.slider = &MakeSlider(names.slider, at, {kTopLeft, {0, 54}, {kRowWidth, 22}, {0, 0}}, 0, scale, 0,
                              colors::kAccent, false);
  column.button = &MakeAnimatedButton(names.button, at, {kTopLeft, {0, 88}, {kRowWidth, 72}, {0, 0}}, "",
                                      std::move(buy), colors::kButton, column.anim);
  column.buyText = &PriceOn(*column.button, names.buyText, 40);
  return column;
}

constexpr ColumnNames kEngineColumn{"Engine",         "sliderMoneyText", GameText::Engine, "engineSlider",
                                    "engineRateText", "BuyEngine",       "buyEngineText"};
constexpr ColumnNames kBrakeColumn{"Brake",         "sliderBrakingText", GameText::Brakes, "brakeSlider",
                                   "brakeRateText", "BuyBrake",          "buyBrakeText"};
constexpr ColumnNames kManevraColumn{"Manevra",       "sliderHandlingText", GameText::Handling,
                                     "manevraSlider", "manevraRateText",    "BuyManevra",
                                     "buyManevraText"};

// Wires a panel's three columns to the component's fields of the same names.
void Wire(UpgradeWidgets& panel, const Column& engine, const Column& brake, const Column& manevra) {
  panel.engineSlider = engine.slider;
  panel.brakeSlider = brake.slider;
  panel.manevraSlider = manevra.slider;
  panel.engineRateText = engine.rateText;
  panel.brakeRateText = brake.rateText;
  panel.manevraRateText = manevra.rateText;
  panel.buyEngineText = engine.buyText;
  panel.buyBrakeText = brake.buyText;
  panel.buyManevraText = manevra.buyText;
  panel.engineAnim = engine.anim;
  panel.brakeAnim = brake.anim;
  panel.manevraAnim = manevra.anim;
}

// Made before the garage's own component, so its first start (which may convert old saved levels)
// comes before the garage first shows them.
std::array<Label*, 3> BuildUpgradePanel(Transform& screen) {
  engine::Image& panel =
      MakeImage("Abilities", screen, {kTopRight, {-40, 280}, {440, 600}, {1, 0}}, colors::kPanel, "rounded");
  auto& abilities = panel.gameObject().AddComponent<Abilities>();
  // The heading stops where the free-money button begins, so a long one shrinks instead of running
  // under it.
  MakeLabel("Title", panel.transform(), {kTopLeft, {30, 16}, {210, 50}, {0, 0}}, Text(GameText::Upgrades), 40,
            colors::kWhite, Align::Left);
  Transform& rows =
      MakePanel("Rows", panel.transform(), {kTopLeft, {30, 84}, {kRowWidth, 3 * kRowStep}, {0, 0}})
          .transform();
  const Column engine = BuildColumn(rows, 0, kEngineColumn, 10, [&abilities] { abilities.BuyEngine(); });
  const Column brake = BuildColumn(rows, kRowStep, kBrakeColumn, 10, [&abilities] { abilities.BuyBrake(); });
  const Column manevra =
      BuildColumn(rows, 2 * kRowStep, kManevraColumn, 10, [&abilities] { abilities.BuyManevra(); });
  Wire(abilities, engine, brake, manevra);
  int k = 0;
  for (const Column* column : {&engine, &brake, &manevra})
    abilities.freeObjeler[k++] = &Badge("Free", column->button->transform(),
                                        {kRightMiddle, {-12, 0}, {130, 56}, {1, 0.5f}}, Text(GameText::Free));
  // While nothing is on offer, the panel offers the garage's free money in its place.
  engine::Button& video = MakeButton(
      "videoIzleBtn", panel.transform(), {kTopRight, {-20, 14}, {180, 56}, {1, 0}},
      Text(GameText::VideoForMoney), [] { CarMenu::Instance->ReklamIzle(); }, colors::kGood);
  abilities.videoIzleBtn = &video.gameObject();
  abilities.videoIzleBtn->SetActive(false);
  return {engine.heading, brake.heading, manevra.heading};
}

// The older panel, on the scale of 100, carried switched off: nothing in the game shows it.
void BuildLegacyPanel(Transform& screen) {
  engine::Image& panel =
      MakeImage("EskiAbility", screen, {kCenter, {0, 0}, {460, 680}}, colors::kDialog, "rounded");
  panel.raycastBlocker = true;
  auto& legacy = panel.gameObject().AddComponent<EskiAbility>();
  MakeLabel("Title", panel.transform(), {kTopLeft, {40, 16}, {380, 50}, {0, 0}}, Text(GameText::Upgrades), 40,
            colors::kWhite, Align::Left);
  Transform& rows =
      MakePanel("Rows", panel.transform(), {kTopLeft, {40, 84}, {kRowWidth, 3 * kRowStep}, {0, 0}})
          .transform();
  const Column engine = BuildColumn(rows, 0, kEngineColumn, 100, [&legacy] { legacy.BuyEngine(); });
  const Column brake = BuildColumn(rows, kRowStep, kBrakeColumn, 100, [&legacy] { legacy.BuyBrake(); });
  const Column manevra =
      BuildColumn(rows, 2 * kRowStep, kManevraColumn, 100, [&legacy] { legacy.BuyManevra(); });
  Wire(legacy, engine, brake, manevra);
  // It refreshes itself only after its own purchases, so it starts out showing what it would show for
  // the aircraft the garage opens on, not the labels' placeholders.
  legacy.ShowAircraft(ReadMyCar());
  panel.gameObject().SetActive(false);
}

}  // namespace

void BuildGarage(Transform& screen, const std::array<GameObject*, kAircraftCount>& cars) {
  const std::array<Label*, 3> headings = BuildUpgradePanel(screen);
  BuildLegacyPanel(screen);
  CarMenu& garage = screen.gameObject().AddComponent<CarMenu>();
  garage.cars = cars;
  garage.sliderMoneyText = headings[0];
  garage.sliderBrakingText = headings[1];
  garage.sliderHandlingText = headings[2];

  // The money, and the advert that adds to it, top right.
  engine::Image& wallet =
      MakeImage("Money", screen, {kTopRight, {-40, 40}, {420, 100}, {1, 0}}, colors::kPanel, "rounded");
  MakeImage("Coin", wallet.transform(), {kLeftMiddle, {24, 0}, {60, 60}, {0, 0.5f}}, kCoin, "circle");
  garage.moneyText =
      &MakeLabel("moneyText", wallet.transform(), {kLeftMiddle, {104, 0}, {300, 80}, {0, 0.5f}}, "0", 60,
                 colors::kWhite, Align::Left);
  MakeAnimatedButton(
      "ReklamIzle", screen, {kTopRight, {-40, 160}, {420, 100}, {1, 0}}, Text(GameText::WatchAdForMoney),
      [&garage] { garage.ReklamIzle(); }, colors::kGood, garage.reklamIzleAnim);
  garage.arti500 = &Badge("arti500", screen, {kTopRight, {-480, 60}, {200, 80}, {1, 0}}, "+500");

  // The arrows either side of the turntable, and the lock and price over an aircraft not yet bought.
  engine::Button& previous = MakeButton(
      "PreviousCar", screen, {kLeftMiddle, {400, 60}, {120, 160}, {0, 0.5f}}, "<",
      [&garage] { garage.PreviousCar(); }, kArrow);
  previous.gameObject().AddComponent<engine::Animator>();
  garage.previousCar = &previous.gameObject();
  engine::Button& next = MakeButton(
      "NextCar", screen, {kRightMiddle, {-500, 60}, {120, 160}, {1, 0.5f}}, ">",
      [&garage] { garage.NextCar(); }, kArrow);
  next.gameObject().AddComponent<engine::Animator>();
  garage.nextCar = &next.gameObject();
  engine::Image& lock = MakeImage("kilitImg", screen, {kCenter, {-40, -200}, {360, 110}}, kLocked, "rounded");
  MakeLabel("Text", lock.transform(), FillParent(), Text(GameText::Locked), 60, colors::kDanger);
  garage.kilitImg = &lock.gameObject();
  garage.kilitAnim = &lock.gameObject().AddComponent<engine::Animator>();
  engine::Button& buy = MakeAnimatedButton(
      "BuyCar", screen, {kBottomCenter, {-40, -60}, {380, 110}}, "", [&garage] { garage.BuyCar(); },
      colors::kGood, garage.buyAnim);
  garage.buyCarText = &PriceOn(buy, "buyCarText", 56);
  garage.buyCarButton = &buy.gameObject();

  MakeAnimatedButton(
      "Play2Btn", screen, {kBottomRight, {-40, -40}, {400, 160}, {1, 1}}, Text(GameText::Play),
      [&garage] { garage.Play2Btn(); }, colors::kGood, garage.play2Anim);
}

void ShakeTheLockWhenRefused(engine::UiTweens& tweens) {
  tweens.AlsoShakeOn(CarMenu::kLockedTrigger);
}

}  // namespace game::assets
