/*
 * Builds the results screen's object tree in code and connects it to the components that run it.
 * ResultsScreenTemplate hands out BuildResults as the factory; a call makes a root with a
 * FinishCanvas, then the labels, images and buttons, and stores pointers to the changeable ones in
 * FinishCanvas, OutcomeBanner and MoneyLabel. Figures hold placeholders such as "0" until
 * something writes through those pointers. Presses travel the other way, through lambdas that call
 * FinishCanvas, so that component has to exist before the buttons and stay at one address.
 */
#include "assets/results_screen.h"

#include "assets/ui_builder.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "run/finish_canvas.h"
#include "run/money_label.h"
#include "run/outcome_banner.h"
#include "services/game_texts.h"

namespace game::assets {
namespace {

// The names of one priced row's labels: its caption's, its figure's and its money's.
struct RowNames {
  // Borrowed, not copied: the calls below pass string literals, which last as long as the program.
  const char* caption;
  const char* figure;
  const char* money;
};

// One priced row: caption, figure and money, under each other's columns.
void Row(Transform& table, float y, const RowNames& names, GameText caption, Label*& figure, Label*& money) {
  // A row at y 130 ends at 190 and the next starts at 200, a gap of 10. Right-aligned figures end
  // at x 680 (420 + 260) and money at 920 (720 + 200), so digits line up down the table whatever
  // their length.
  MakeLabel(names.caption, table, {kTopLeft, {40, y}, {360, 60}}, Text(caption), 40, colors::kWhite,
            Align::Left);
  // Both parameters are references to the caller's pointers, so making a label also hands it to
  // FinishCanvas. Swapping the two arguments would still compile, but money would then be written
  // in the figures' column.
  figure =
      &MakeLabel(names.figure, table, {kTopLeft, {420, y}, {260, 60}}, "0", 40, colors::kWhite, Align::Right);
  money =
      &MakeLabel(names.money, table, {kTopLeft, {720, y}, {200, 60}}, "0", 40, colors::kAccent, Align::Right);
}

GameObject& BuildResults(Transform* parent) {
  engine::Scene& scene = engine::Scene::Get();
  GameObject& root = scene.CreateObject("FinishCanvas", parent);
  root.AddComponent<engine::Canvas>().sortOrder = 30;
  auto& results = root.AddComponent<FinishCanvas>();
  results.okSprite = "check";
  results.noSprite = "cross";
  Transform& screen = root.transform();
  // Opaque: the race's HUD and outcome overlay beneath would only muddle the figures.
  MakeImage("Shade", screen, FillParent(), {0.02f, 0.04f, 0.09f, 1}).raycastBlocker = true;
  auto& outcome = root.AddComponent<OutcomeBanner>();
  outcome.label = &Titled(MakeLabel("outcomeText", screen, {kTopCenter, {0, 40}, {1700, 110}}, "", 104));
  outcome.crashText = Text(GameText::Crashed);
  outcome.timeUpText = Text(GameText::TimeIsUp);
  outcome.unFinishText = Text(GameText::NotEnoughStars);
  outcome.finishText = Text(GameText::LevelPassed);

  // Centred at -260 and 980 wide, the table covers x -750 to 230; the side panel further down
  // covers 330 to 790, which leaves 100 between them. Their tops meet at -380: half of 760 above
  // 0, and half of 440 above -160.
  engine::Image& panel =
      MakeImage("Panel", screen, {kCenter, {-260, 0}, {980, 760}}, colors::kPanel, "rounded");
  Transform& table = panel.transform();
  Titled(MakeLabel("Title", table, {kTopCenter, {0, 20}, {900, 90}}, Text(GameText::Results), 80,
                   colors::kAccent));
  Row(table, 130, {"Distance", "distanceText", "disMonText"}, GameText::RowDistance, results.distanceText,
      results.disMonText);
  Row(table, 200, {"Gold", "goldText", "goldMonText"}, GameText::RowGold, results.goldText,
      results.goldMonText);
  Row(table, 270, {"High speed", "speedText", "speedMonText"}, GameText::RowHighSpeed, results.speedText,
      results.speedMonText);
  Row(table, 340, {"Near misses", "makasText", "makasMontext"}, GameText::RowNearMisses, results.makasText,
      results.makasMontext);
  Row(table, 410, {"Opposite lane", "tersSeritText", "tersMonText"}, GameText::RowOppositeLane,
      results.tersSeritText, results.tersMonText);
  // Built without Row, because this line has a mark where the others have a figure. The mark is 52
  // high in a row of 60, so it starts at 484, 4 below the row's top, to sit centred.
  MakeLabel("Completion", table, {kTopLeft, {40, 480}, {360, 60}}, Text(GameText::RowCompletion), 40,
            colors::kWhite, Align::Left);
  // Shown once a career run is judged: an endless run has no level to pass or fail.
  results.finalImg = &MakeImage("finalImg", table, {kTopLeft, {620, 484}, {52, 52}}, colors::kWhite, "cross");
  results.finalImg->gameObject().SetActive(false);
  results.finalMonText = &MakeLabel("finalMonText", table, {kTopLeft, {720, 480}, {200, 60}}, "-", 40,
                                    colors::kAccent, Align::Right);
  MakeImage("Rule", table, {kTopLeft, {40, 560}, {880, 4}}, colors::kTrack);
  MakeLabel("TotalCaption", table, {kTopLeft, {40, 590}, {360, 80}}, Text(GameText::Total), 56,
            colors::kWhite, Align::Left);
  results.totalMoneyText = &MakeLabel("totalMoneyText", table, {kTopLeft, {560, 585}, {360, 90}}, "0", 72,
                                      colors::kAccent, Align::Right);
  // Fits between the caption, which ends at x 400, and the total, which starts at 560. The field
  // keeps the object rather than the label, since the text is fixed and just its visibility
  // changes.
  results.x2 =
      &MakeLabel("x2", table, {kTopLeft, {420, 590}, {140, 80}}, "x2", 64, colors::kGood).gameObject();
  results.x2->SetActive(false);
  auto& money = root.AddComponent<MoneyLabel>();
  money.caption = Text(GameText::YourMoney);
  money.label = &MakeLabel("moneyText", screen, {kCenter, {-260, 420}, {980, 70}}, "", 48, colors::kAccent);

  // The mode's own corner: the level and its mark, or the scores.
  engine::Image& side =
      MakeImage("Side", screen, {kCenter, {560, -160}, {460, 440}}, colors::kPanel, "rounded");
  // This container and hsContainer both fill the side panel, so their contents overlap and one has
  // to be off for the other to be readable. That choice is left to the holder of the two pointers.
  GameObject& level = MakePanel("levelContainer", side.transform(), FillParent());
  results.levelContainer = &level;
  MakeLabel("LevelCaption", level.transform(), {kTopCenter, {0, 30}, {400, 60}}, Text(GameText::Level), 44,
            colors::kAccent);
  results.levelText =
      &MakeLabel("levelText", level.transform(), {kTopCenter, {0, 100}, {400, 140}}, "1", 120);
  results.okOrNoLevelImg = &MakeImage("okOrNoLevelImg", level.transform(), {kTopCenter, {0, 260}, {140, 140}},
                                      colors::kWhite, "cross");
  GameObject& scores = MakePanel("hsContainer", side.transform(), FillParent());
  results.hsContainer = &scores;
  MakeLabel("YourCaption", scores.transform(), {kTopCenter, {0, 30}, {400, 50}}, Text(GameText::Score), 40,
            colors::kAccent);
  results.yourHighText =
      &MakeLabel("yourHighText", scores.transform(), {kTopCenter, {0, 80}, {400, 100}}, "0", 88);
  MakeLabel("BestCaption", scores.transform(), {kTopCenter, {0, 200}, {400, 50}}, Text(GameText::Best), 40,
            colors::kAccent);
  results.highText = &MakeLabel("highText", scores.transform(), {kTopCenter, {0, 250}, {400, 100}}, "0", 88);
  results.newHighText = &MakeLabel("newHighText", scores.transform(), {kTopCenter, {0, 360}, {420, 60}},
                                   Text(GameText::NewBest), 48, colors::kGood)
                             .gameObject();
  results.newHighText->SetActive(false);

  // The advert offer and the two exits.
  engine::Animator* offerAnimator = nullptr;
  // The call needs somewhere to put the button's animator, but nothing below uses this one, so a
  // local is enough; Restart's and Forward's are kept in FinishCanvas. The lambda holds a
  // reference to the component, which must live as long as the button can be pressed.
  engine::Button& offer = MakeAnimatedButton(
      "ReklamIzleBtn", screen, {kCenter, {560, 150}, {460, kThumb}}, Text(GameText::WatchAdForDouble),
      [&results] { results.ReklamIzleBtn(); }, colors::kGood, offerAnimator);
  results.reklamIzleBtn = &offer.gameObject();
  // A child of the button, so hiding reklamIzleBtn hides the amount with it.
  results.ektraMoneyText = &MakeLabel("ektraMoneyText", offer.transform(),
                                      {{0.5f, 1}, {0, 8}, {440, 50}, {0.5f, 0}}, "+0", 40, colors::kAccent);
  AddIcon(MakeAnimatedButton(
              "Restart", screen, {kCenter, {420, 380}, {300, kThumb}}, Text(GameText::Restart),
              [&results] { results.Restart(); }, colors::kButton, results.restartAnim),
          "restart");
  // On to the garage is the next step, so one Enter takes it.
  engine::Button& forward = MakeAnimatedButton(
      "Forward", screen, {kCenter, {740, 380}, {300, kThumb}}, Text(GameText::Garage),
      [&results] { results.Forward(); }, colors::kButton, results.forwardAnim);
  forward.focusFirst = true;
  AddIcon(forward, "home");

  engine::Image& loading = MakeImage("loadingScreen", screen, FillParent(), {0.02f, 0.03f, 0.06f, 1});
  loading.raycastBlocker = true;
  MakeLabel("Text", loading.transform(), {kCenter, {0, 0}, {1000, 140}}, Text(GameText::Loading), 96);
  results.loadingScreen = &loading.gameObject();
  return root;
}

}  // namespace

// Builds nothing yet: it passes the function itself, under the same name BuildResults gives its
// root.
engine::ObjectTemplate ResultsScreenTemplate() {
  return {"FinishCanvas", "Untagged", BuildResults};
}

}  // namespace game::assets
