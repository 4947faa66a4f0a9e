#include "assets/garage_screen.h"

#include <cstddef>
#include <functional>
#include <string>

#include "assets/ui_builder.h"
#include "menu/abilities.h"
#include "menu/car_menu.h"
#include "menu/eski_ability.h"
#include "menu/flight_figures_panel.h"
#include "menu/purchase_burst.h"
#include "menu/refusal_note.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/render/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "services/game_texts.h"

namespace game::assets {
namespace {

constexpr glm::vec4 kCoin{1, 0.8f, 0.1f, 1};
constexpr glm::vec4 kLocked{0.08f, 0.08f, 0.1f, 0.85f};
constexpr glm::vec4 kArrow{0.2f, 0.26f, 0.36f, 0.95f};
constexpr glm::vec2 kBottomCenter{0.5f, 1};
constexpr glm::vec4 kRefusal{0.55f, 0.08f, 0.08f, 0.96f};
constexpr int kBurstPieces = 12;
// The rows of an upgrade panel: one attribute each, stacked, its words and gauge beside its button.
constexpr float kRowWidth = 460, kRowStep = kThumb + 14, kBuyWidth = 210;
constexpr float kWordsWidth = kRowWidth - kBuyWidth - 16;
// The panel's heading row, which holds the free-money button while nothing is on offer.
constexpr float kHeadingHeight = kThumb;
// Short enough to leave a clear gap under the upgrade panel, which ends 200 units above the bottom.
constexpr float kPlayHeight = kThumb;

// A price on a button: a coin, then the figure, its label named after the field that reads it.
Label& PriceOn(engine::Button& button, const char* priceName, float fontSize) {
  Transform& face = button.transform();
  const float coin = fontSize * 0.9f;
  const float room = face.gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x - 56 - coin;
  MakeImage("Coin", face, {kLeftMiddle, {24, 0}, {coin, coin}, {0, 0.5f}}, kCoin, "circle");
  return MakeLabel(priceName, face, {kLeftMiddle, {40 + coin, 0}, {room, fontSize * 1.4f}, {0, 0.5f}}, "0",
                   fontSize, colors::kWhite, Align::Left);
}

// A tag made switched off; the caller keeps the returned object to show it. The text is sized from
// the place's height, 44 for a badge 80 tall, so the place must give a real size.
GameObject& Badge(const char* name, Transform& parent, const Place& place, std::string_view text) {
  engine::Image& badge = MakeImage(name, parent, place, colors::kGood, "rounded");
  MakeLabel("Text", badge.transform(), FillParent(), text, place.size.y * 0.55f);
  badge.gameObject().SetActive(false);
  return badge.gameObject();
}

// What names one attribute's column of an upgrade panel.
struct ColumnNames {
  const char* root;
  // The name of the heading's object; the words it shows come from headingText.
  const char* heading;
  GameText headingText;
  const char* slider;
  const char* rateText;
  const char* button;
  const char* buyText;
};

// One attribute's row: heading, gauge and level on the left, the buy button with its price on the right.
struct Column {
  // These point at objects of the scene and own nothing, so a Column can be copied or dropped once
  // its pointers have been handed on.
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
  column.heading = &MakeLabel(names.heading, at, {kTopLeft, {0, 4}, {kWordsWidth, 44}, {0, 0}},
                              Text(names.headingText), 36, colors::kAccent, Align::Left);
  column.slider = &MakeSlider(names.slider, at, {kTopLeft, {0, 56}, {kWordsWidth, 18}, {0, 0}}, 0, scale, 0,
                              colors::kAccent, false);
  column.rateText = &MakeLabel(names.rateText, at, {kTopLeft, {0, 80}, {kWordsWidth, 40}, {0, 0}}, "0", 32,
                               colors::kWhite, Align::Left);
  column.button = &MakeAnimatedButton(names.button, at, {kTopRight, {0, 0}, {kBuyWidth, kThumb}, {1, 0}}, "",
                                      std::move(buy), colors::kButton, column.anim);
  column.buyText = &PriceOn(*column.button, names.buyText, 40);
  return column;
}

constexpr std::array<ColumnNames, 3> kColumns{{
    {"Engine", "sliderMoneyText", GameText::Engine, "engineSlider", "engineRateText", "BuyEngine",
     "buyEngineText"},
    {"Brake", "sliderBrakingText", GameText::Brakes, "brakeSlider", "brakeRateText", "BuyBrake",
     "buyBrakeText"},
    {"Manevra", "sliderHandlingText", GameText::Handling, "manevraSlider", "manevraRateText", "BuyManevra",
     "buyManevraText"},
}};

// Wires a panel's three columns, in the order of `kColumns`, to the component's fields of the same names.
void Wire(UpgradeWidgets& panel, const std::array<Column, 3>& columns) {
  const std::array<UpgradeWidgets::Row, 3> rows{UpgradeWidgets::kEngineRow, UpgradeWidgets::kBrakeRow,
                                                UpgradeWidgets::kManevraRow};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    panel.*rows[i].slider = columns[i].slider;
    panel.*rows[i].rateText = columns[i].rateText;
    panel.*rows[i].buyText = columns[i].buyText;
    panel.*rows[i].anim = columns[i].anim;
  }
}

// What tells the two upgrade panels apart: where they sit, how they look, and their gauges' scale.
struct PanelLook {
  const char* name;
  Place place;
  glm::vec4 colour;
  bool blocksPointer;
  float inset;  // of the title and the rows from the panel's left edge
  float titleWidth;
  float scale;
};

// The upgrade panel's heading stops where its free-money button begins, so a long one shrinks instead of
// running under it.
constexpr PanelLook kUpgradeLook{
    "Abilities", {kTopRight, {-40, 292}, {520, 588}, {1, 0}}, colors::kPanel, false, 30, 220, 10};
constexpr PanelLook kLegacyLook{
    "EskiAbility", {kCenter, {0, 0}, {540, 588}}, colors::kDialog, true, 40, 460, 100};

template <class Shown>
struct BuiltPanel {
  engine::Image& face;
  Shown& shown;
  std::array<Column, 3> columns;
};

// A panel of either kind: its face and component, the title, and the three columns wired to the
// component's buy operations and fields.
template <class Shown>
BuiltPanel<Shown> BuildPanel(Transform& screen, const PanelLook& look) {
  engine::Image& face = MakeImage(look.name, screen, look.place, look.colour, "rounded");
  face.raycastBlocker = look.blocksPointer;
  auto& shown = face.gameObject().AddComponent<Shown>();
  MakeLabel("Title", face.transform(),
            {kTopLeft, {look.inset, 10}, {look.titleWidth, kHeadingHeight}, {0, 0}}, Text(GameText::Upgrades),
            40, colors::kWhite, Align::Left);
  Transform& rows =
      MakePanel("Rows", face.transform(),
                {kTopLeft, {look.inset, 10 + kHeadingHeight + 8}, {kRowWidth, 3 * kRowStep}, {0, 0}})
          .transform();
  const std::array<void (Shown::*)(), 3> buys{&Shown::BuyEngine, &Shown::BuyBrake, &Shown::BuyManevra};
  std::array<Column, 3> columns{};
  for (std::size_t i = 0; i < columns.size(); ++i)
    columns[i] = BuildColumn(rows, static_cast<float>(i) * kRowStep, kColumns[i], look.scale,
                             [&shown, buy = buys[i]] { (shown.*buy)(); });
  Wire(shown, columns);
  return {face, shown, columns};
}

// Made before the garage's own component, so its first start (which may convert old saved levels)
// comes before the garage first shows them.
std::array<Label*, 3> BuildUpgradePanel(Transform& screen) {
  const BuiltPanel<Abilities> panel = BuildPanel<Abilities>(screen, kUpgradeLook);
  Abilities& abilities = panel.shown;
  for (std::size_t k = 0; k < panel.columns.size(); ++k)
    // A tab on the button's top edge, clear of the price it makes free.
    abilities.freeObjeler[k] = &Badge("Free", panel.columns[k].button->transform(),
                                      {kTopRight, {-8, -14}, {130, 50}, {1, 0}}, Text(GameText::Free));
  // While nothing is on offer, the panel offers the garage's free money in its place.
  engine::Button& video = MakeButton(
      "videoIzleBtn", panel.face.transform(), {kTopRight, {-30, 10}, {kBuyWidth, kHeadingHeight}, {1, 0}},
      Text(GameText::VideoForMoney), [] { CarMenu::Instance->ReklamIzle(); }, colors::kGood);
  abilities.videoIzleBtn = &video.gameObject();
  abilities.videoIzleBtn->SetActive(false);
  return {panel.columns[0].heading, panel.columns[1].heading, panel.columns[2].heading};
}

// The older panel, on the scale of 100, carried switched off: nothing in the game shows it.
void BuildLegacyPanel(Transform& screen) {
  const BuiltPanel<EskiAbility> panel = BuildPanel<EskiAbility>(screen, kLegacyLook);
  // It refreshes itself only after its own purchases, so it starts out showing what it would show for
  // the aircraft the garage opens on, not the labels' placeholders.
  panel.shown.ShowAircraft(ReadMyCar());
  panel.face.gameObject().SetActive(false);
}

// The card under the garage's title: the aircraft's name and its three figures with their bars.
FlightFiguresPanel& BuildFiguresCard(Transform& screen) {
  engine::Image& card = MakeImage("FlightFigures", screen, {kTopLeft, {40, 280}, {480, 430}, {0, 0}},
                                  colors::kPanel, "rounded");
  auto& panel = card.gameObject().AddComponent<FlightFiguresPanel>();
  panel.nameText = &Titled(MakeLabel("nameText", card.transform(), {kTopLeft, {28, 14}, {424, 86}, {0, 0}},
                                     "", 76, colors::kWhite, Align::Left));
  panel.nameAnim = &panel.nameText->gameObject().AddComponent<engine::Animator>();
  const std::array<std::pair<const char*, GameText>, FlightFiguresPanel::kFigures> figures = {
      {{"TopSpeed", GameText::TopSpeed},
       {"Acceleration", GameText::Acceleration},
       {"Agility", GameText::Agility}}};
  for (int i = 0; i < FlightFiguresPanel::kFigures; ++i) {
    const auto [name, caption] = figures[i];
    Transform& row =
        MakePanel(name, card.transform(), {kTopLeft, {28, 116 + 100.0f * i}, {424, 84}, {0, 0}}).transform();
    FlightFiguresPanel::Row& shown = panel.rows[i];
    shown.anim = &row.gameObject().AddComponent<engine::Animator>();
    MakeLabel("Caption", row, {kTopLeft, {0, 0}, {230, 44}, {0, 0}}, Text(caption), 30, colors::kAccent,
              Align::Left);
    shown.value = &MakeLabel("value", row, {kTopRight, {0, 0}, {190, 44}, {1, 0}}, "0", 34, colors::kWhite,
                             Align::Right);
    shown.bar =
        &MakeSlider("bar", row, {kTopLeft, {0, 54}, {424, 16}, {0, 0}}, 0, 1, 0, colors::kAccent, false);
  }
  return panel;
}

// Coins and stars, hidden over the whole screen until a purchase throws them.
PurchaseBurst& BuildBurst(Transform& screen) {
  GameObject& holder = MakePanel("Burst", screen, FillParent());
  auto& burst = holder.AddComponent<PurchaseBurst>();
  for (int i = 0; i < kBurstPieces; ++i) {
    engine::Image& piece = MakeImage("Piece", holder.transform(), {kTopLeft, {0, 0}, {38, 38}, {0.5f, 0.5f}},
                                     i % 2 ? colors::kAccent : kCoin, i % 2 ? "star" : "circle");
    piece.gameObject().SetActive(false);
    burst.pieces.push_back(&piece);
  }
  return burst;
}

// Over the button, hidden until the refusal it explains.
GameObject& NoteOn(engine::Button& button, GameText reason) {
  const float height = button.gameObject().GetComponent<engine::RectTransform>()->sizeDelta.y;
  engine::Image& note = MakeImage("refusalNote", button.transform(), FillParent(), kRefusal, "rounded");
  MakeLabel("Text", note.transform(), FillParent(), Text(reason), height * 0.36f);
  return note.gameObject();
}

RefusalNote::Watch PriceRefusal(engine::Animator* animator, engine::Label* price) {
  engine::Button& button = *animator->gameObject().GetComponent<engine::Button>();
  return {.animator = animator, .note = &NoteOn(button, GameText::NotEnoughMoney), .price = price};
}

void ExplainRefusals(Transform& screen, CarMenu& garage, engine::Button& play) {
  const Abilities& upgrades = *screen.gameObject().GetComponentInChildren<Abilities>(true);
  auto& notes = screen.gameObject().AddComponent<RefusalNote>();
  notes.watched = {PriceRefusal(upgrades.engineAnim, upgrades.buyEngineText),
                   PriceRefusal(upgrades.brakeAnim, upgrades.buyBrakeText),
                   PriceRefusal(upgrades.manevraAnim, upgrades.buyManevraText),
                   PriceRefusal(garage.buyAnim, garage.buyCarText),
                   {.animator = garage.kilitAnim,
                    .trigger = CarMenu::kLockedTrigger,
                    .note = &NoteOn(play, GameText::Locked)}};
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
      "ReklamIzle", screen, {kTopRight, {-40, 150}, {420, kThumb}, {1, 0}}, Text(GameText::WatchAdForMoney),
      [&garage] { garage.ReklamIzle(); }, colors::kGood, garage.reklamIzleAnim);
  garage.arti500 = &Badge("arti500", screen, {kTopRight, {-480, 60}, {200, 80}, {1, 0}}, "+500");

  // The arrows below the turntable, either side of the buy button, clear of every aircraft's wings;
  // the lock and price over an aircraft not yet bought.
  engine::Button& previous = MakeButton(
      "PreviousCar", screen, {kBottomCenter, {-330, -60}, {140, kThumb}}, "",
      [&garage] { garage.PreviousCar(); }, kArrow);
  AddIcon(previous, "back");
  previous.gameObject().AddComponent<engine::Animator>();
  garage.previousCar = &previous.gameObject();
  engine::Button& next = MakeButton(
      "NextCar", screen, {kBottomCenter, {250, -60}, {140, kThumb}}, "", [&garage] { garage.NextCar(); },
      kArrow);
  AddIcon(next, "arrow");
  next.gameObject().AddComponent<engine::Animator>();
  garage.nextCar = &next.gameObject();
  engine::Image& lock = MakeImage("kilitImg", screen, {kCenter, {-40, -200}, {360, 110}}, kLocked, "rounded");
  MakeImage("Icon", lock.transform(), {kLeftMiddle, {28, 0}, {64, 64}, {0, 0.5f}}, colors::kDanger, "lock");
  MakeLabel("Text", lock.transform(), {kLeftMiddle, {110, 0}, {230, 110}, {0, 0.5f}}, Text(GameText::Locked),
            60, colors::kDanger);
  garage.kilitImg = &lock.gameObject();
  garage.kilitAnim = &lock.gameObject().AddComponent<engine::Animator>();
  engine::Button& buy = MakeAnimatedButton(
      "BuyCar", screen, {kBottomCenter, {-40, -60}, {380, kThumb}}, "", [&garage] { garage.BuyCar(); },
      colors::kGood, garage.buyAnim);
  garage.buyCarText = &PriceOn(buy, "buyCarText", 56);
  garage.buyCarButton = &buy.gameObject();

  engine::Button& play = MakeAnimatedButton(
      "Play2Btn", screen, {kBottomRight, {-40, -40}, {400, kPlayHeight}, {1, 1}}, Text(GameText::Play),
      [&garage] { garage.Play2Btn(); }, colors::kGood, garage.play2Anim);
  // The garage is a step on the way to a run, back from a run as from the main screen: a keyboard
  // player's Enter goes on to the modes, not back to where they came from.
  play.focusFirst = true;

  FlightFiguresPanel& figures = BuildFiguresCard(screen);
  ExplainRefusals(screen, garage, play);
  figures.burst = &BuildBurst(screen);
}

// Adds the garage's locked trigger to those the tweens answer with a shake. It needs the tweens
// alone, so it does not depend on a garage having been built.
void ShakeTheLockWhenRefused(engine::UiTweens& tweens) {
  tweens.AlsoShakeOn(CarMenu::kLockedTrigger);
}

}  // namespace game::assets
