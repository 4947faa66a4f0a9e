/*
 * Builds the menu's widget tree and ties it to the components that run it. BuildMenuScreens calls
 * one builder per screen; each makes a panel under the controller's canvas, stores pointers to the
 * parts in MenuController or ModEkran, and gives its buttons lambdas that call back into those
 * components. Control therefore returns here only while building; afterwards clicks go straight
 * from a button to its component. Of the panels made by Screen, the main screen alone starts
 * active. Creation order matters, because later siblings draw over earlier ones and some steps
 * read pointers that earlier steps stored.
 */
#include "assets/menu_screens.h"

#include "assets/rate_prompt.h"
#include "assets/ui_builder.h"
#include "menu/link_notice.h"
#include "menu/menu_controller.h"
#include "menu/mod_ekran.h"
#include "menu/percent_label.h"
#include "platform/anim/animator.h"
#include "platform/anim/fold_out.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "services/game_texts.h"

namespace game::assets {
namespace {

constexpr glm::vec4 kTitle{1, 1, 1, 1};
constexpr glm::vec4 kSecondary{0.2f, 0.26f, 0.36f, 0.95f};
constexpr glm::vec4 kDim{0, 0, 0, 0.35f};

// The active state is set before the caller adds any children, so everything under a hidden screen
// is built while that screen is inactive. One SetActive on the returned object then shows or hides
// the whole subtree.
GameObject& Screen(const char* name, Transform& parent, bool active) {
  GameObject& screen = MakePanel(name, parent, FillParent());
  screen.SetActive(active);
  return screen;
}

// The button lambdas here and below capture a reference parameter by reference, which binds to the
// controller itself and not to this call's parameter. They stay valid after the builder returns,
// for as long as the controller lives.
void BuildMainScreen(MenuController& menu, Transform& canvas) {
  GameObject& screen = Screen("anaEkran", canvas, true);
  menu.anaEkran = &screen;
  Transform& root = screen.transform();
  Titled(MakeLabel("Title", root, {kTopLeft, {60, 40}, {560, 120}}, "JETLANE", 120, kTitle, Align::Left));
  // Offsets run down from the top edge: the title spans 40 to 160, so the tagline at 160 starts
  // right under it.
  MakeLabel("Tagline", root, {kTopLeft, {64, 160}, {560, 60}}, Text(GameText::Tagline), 44, colors::kAccent,
            Align::Left)
      .rimmed = true;
  MakeAnimatedButton(
      "Play1", root, {kBottomRight, {-80, -80}, {460, 170}, {1, 1}}, Text(GameText::Play),
      [&menu] { menu.Play1(); }, colors::kGood, menu.play1);

  // The extra buttons fold out above their toggle, bottom left. The toggle stays outside the group,
  // so the group's "close" never takes the toggle with it.
  MakeButton(
      "EkstraBtn", root, {kBottomLeft, {60, -60}, {300, kThumb}, {0, 1}}, Text(GameText::More),
      [&menu] { menu.EkstraBtn(); }, kSecondary);
  // The height holds three buttons and the two 16-unit gaps between them: the last starts at 2 *
  // kStep = 2 * kThumb + 32 and ends at 3 * kThumb + 32. The group's bottom edge is 200 above the
  // screen's, while the toggle starts at 60, so the two stay apart only while kThumb is at most
  // 140. A fourth button needs both a taller group and another step.
  GameObject& group = MakePanel("ekstraBtn", root, {kBottomLeft, {60, -200}, {300, 3 * kThumb + 32}, {0, 1}});
  menu.ekstraBtn = &group.AddComponent<engine::Animator>();
  // The buttons hang on a child panel, so the content given to FoldOut is not the object that
  // carries FoldOut and the animator.
  GameObject& buttons = MakePanel("Buttons", group.transform(), FillParent());
  auto& foldOut = group.AddComponent<engine::FoldOut>();
  // Reads the pointer stored a few lines up, so the animator has to be added to the group before
  // this.
  foldOut.animator = menu.ekstraBtn;
  foldOut.content = &buttons;
  const glm::vec2 size{300, kThumb};
  constexpr float kStep = kThumb + 16;
  MakeAnimatedButton(
      "Settings", buttons.transform(), {kTopCenter, {0, 0}, size}, Text(GameText::Settings),
      [&menu] { menu.Settings(); }, colors::kButton, menu.settingsBtn);
  // The controller keeps the button's caption label here, not the button, so it can reach the text
  // directly.
  menu.rateText =
      &NamedCaption(MakeAnimatedButton(
                        "Rate", buttons.transform(), {kTopCenter, {0, kStep}, size}, Text(GameText::RateUs),
                        [&menu] { menu.Rate(); }, colors::kButton, menu.rateBtn),
                    "rateText");
  menu.otherGamesText = &NamedCaption(
      MakeAnimatedButton(
          "OtherGames", buttons.transform(), {kTopCenter, {0, 2 * kStep}, size}, Text(GameText::MoreGames),
          [&menu] { menu.OtherGames(); }, colors::kButton, menu.otherGamesBtn),
      "otherGamesText");
}

// The garage's frame: its back button and title; the garage fills in the rest.
Transform& BuildGarageScreen(MenuController& menu, Transform& canvas) {
  // Built hidden, with the content area returned so that BuildMenuScene can pass it on to
  // BuildGarage along with the turntable's aircraft.
  GameObject& screen = Screen("arabaEkran", canvas, false);
  menu.arabaEkran = &screen;
  Transform& root = screen.transform();
  MakeAnimatedButton(
      "Back2", root, {kTopLeft, {40, 40}, {220, kThumb}}, Text(GameText::Back), [&menu] { menu.Back2(); },
      kSecondary, menu.back2);
  // Under the back button, clear of the banner at the top's middle.
  Titled(MakeLabel("Title", root, {kTopLeft, {44, 180}, {480, 90}}, Text(GameText::Garage), 72, kTitle,
                   Align::Left));
  return root;
}

// The panel is a child of the mode screen, so hiding that screen hides it too. Its labels and
// buttons belong to ModEkran; MenuController gets no pointer to them.
void BuildMissionPanel(ModEkran& mode, Transform& screen) {
  GameObject& panelRoot = Screen("gorevCanvas", screen, false);
  mode.gorevCanvas = &panelRoot;
  Transform& panel = MakeOverlay(panelRoot, {1100, 720});
  mode.gorevLevelText = &Titled(
      MakeLabel("gorevLevelText", panel, {kTopCenter, {0, 30}, {900, 100}}, "LEVEL 1", 88, colors::kAccent));
  mode.finishText = &MakeLabel("finishText", panel, {kTopCenter, {0, 150}, {1000, 60}},
                               Text(GameText::FinishInLimitedTime), 44);
  // Distance and time share a row: centred at -170 and 170 and 300 wide, they cover -320 to -20
  // and 20 to 320, leaving a gap of 40.
  mode.distanceText =
      &MakeLabel("distanceText", panel, {kTopCenter, {-170, 220}, {300, 70}}, "2.4 km", 56, colors::kAccent);
  mode.timeText =
      &MakeLabel("timeText", panel, {kTopCenter, {170, 220}, {300, 70}}, "76 sec", 56, colors::kAccent);
  mode.inText = &MakeLabel("inText", panel, {kTopCenter, {0, 310}, {400, 50}}, Text(GameText::And), 40);
  mode.collectText =
      &MakeLabel("collectText", panel, {kTopCenter, {0, 370}, {1000, 60}}, Text(GameText::CollectStars), 44);
  // The icon covers -95 to -25 and the count's box starts at 40 - 60 = -20. The count is
  // left-aligned, so it stays 5 from the icon however many digits it has.
  MakeImage("StarIcon", panel, {kTopCenter, {-60, 450}, {70, 70}}, colors::kAccent, "star");
  mode.starText =
      &MakeLabel("starText", panel, {kTopCenter, {40, 450}, {120, 70}}, "2", 60, colors::kWhite, Align::Left);
  MakeAnimatedButton(
      "GoBtn", panel, {{0.5f, 1}, {0, -40}, {380, kThumb}, {0.5f, 1}}, Text(GameText::Go),
      [&mode] { mode.GoBtn(); }, colors::kGood, mode.goAnim)
      .focusFirst = true;
  MakeAnimatedButton(
      "CloseBtn", panel, {kTopRight, {-20, 20}, {kThumb, kThumb}, {1, 0}}, "X", [&mode] { mode.CloseBtn(); },
      colors::kDanger, mode.closeAnim);
}

// The dimming image is made before the other children so that it darkens what lies behind the
// screen and not the panels. Made later, it would cover whatever came before it.
void BuildModeScreen(MenuController& menu, Transform& canvas) {
  GameObject& screen = Screen("modEkran", canvas, false);
  // BuildMenuScene reads this field for its ShowcaseCover once the screens are built, so it must
  // be set by the time BuildMenuScreens returns.
  menu.modEkran = &screen;
  // Added before any button, since the lambdas below capture this component.
  auto& mode = screen.AddComponent<ModEkran>();
  mode.rateUsTemplate = RatePromptTemplate();
  Transform& root = screen.transform();
  // The backdrop dimmed, so the turntable beside the panels reads as scenery and not as a choice.
  MakeImage("Dim", root, FillParent(), kDim);
  MakeAnimatedButton(
      "Back3", root, {kTopLeft, {40, 40}, {220, kThumb}}, Text(GameText::Back), [&menu] { menu.Back3(); },
      kSecondary, menu.back3);
  mode.gameModeText = &Titled(MakeLabel("gameModeText", root, {kTopCenter, {0, 170}, {1400, 110}},
                                        Text(GameText::SelectGameMode), 96, kTitle));

  // Career on the left, the two endless modes on the right, the best scores under them.
  engine::Image& career =
      MakeImage("Career", root, {kCenter, {-420, 80}, {640, 560}}, colors::kDialog, "rounded");
  engine::Button& careerButton = MakeAnimatedButton(
      "CareerBtn", career.transform(), {kTopCenter, {0, 40}, {540, 200}}, "", [&mode] { mode.CareerBtn(); },
      colors::kButton, mode.careerAnim);
  // The ladder is the game's main road, so one Enter from the garage's Play goes on up it.
  careerButton.focusFirst = true;
  // The label is a child of the button and fills it, so it follows the button's position and
  // visibility while ModEkran can still reach it by pointer.
  mode.careerText =
      &MakeLabel("careerText", careerButton.transform(), FillParent(), Text(GameText::Career), 72);
  MakeLabel("LevelCaption", career.transform(), {kTopCenter, {0, 290}, {520, 60}}, Text(GameText::Level), 44,
            colors::kAccent);
  mode.levelText = &MakeLabel("levelText", career.transform(), {kTopCenter, {0, 350}, {520, 140}}, "1", 120);

  // Mirrors the career card: centres at -420 and 420 with a width of 640 give -740 to -100 and 100
  // to 740, so 200 stays open in the middle.
  engine::Image& endless =
      MakeImage("Endless", root, {kCenter, {420, 80}, {640, 560}}, colors::kDialog, "rounded");
  Transform& side = endless.transform();
  mode.endlessText =
      &MakeLabel("endlessText", side, {kTopCenter, {0, 20}, {600, 80}}, Text(GameText::Endless), 60);
  MakeAnimatedButton(
      "OneWayBtn", side, {kTopCenter, {-150, 110}, {270, 150}}, Text(GameText::OneWay),
      [&mode] { mode.OneWayBtn(); }, colors::kButton, mode.oneWayAnim);
  MakeAnimatedButton(
      "TwoWayBtn", side, {kTopCenter, {150, 110}, {270, 150}}, Text(GameText::TwoWay),
      [&mode] { mode.TwoWayBtn(); }, colors::kButton, mode.twoWayAnim);
  mode.highScoreText = &MakeLabel("highScoreText", side, {kTopCenter, {0, 300}, {600, 60}},
                                  Text(GameText::HighScores), 44, colors::kAccent);
  // The scores reuse the buttons' centres, -150 and 150, and their width of 270, so each one
  // stands under its own mode. Move a button and its score together.
  mode.oneHighScoreText =
      &MakeLabel("oneHighScoreText", side, {kTopCenter, {-150, 380}, {270, 100}}, "0", 72);
  mode.twoHighScoreText = &MakeLabel("twoHighScoreText", side, {kTopCenter, {150, 380}, {270, 100}}, "0", 72);

  // Comes last so that the mission panel draws over both cards.
  BuildMissionPanel(mode, root);
}

void BuildSettingsPanel(MenuController& menu, Transform& canvas) {
  GameObject& overlay = Screen("settingsEkran", canvas, false);
  menu.settingsEkran = &overlay;
  Transform& panel = MakeOverlay(overlay, {900, 700});
  Titled(MakeLabel("Title", panel, {kTopCenter, {0, 30}, {800, 100}}, Text(GameText::Settings), 84,
                   colors::kAccent));
  MakeLabel("VolumeCaption", panel, {kTopCenter, {0, 150}, {800, 60}}, Text(GameText::Volume), 44);
  // Thick enough for a thumb to take anywhere along it, not only by its knob.
  menu.volumeSlider =
      &MakeSlider("volumeSlider", panel, {kTopCenter, {-60, 230}, {600, 90}}, 0, 1, 1, colors::kAccent, true);
  // Links the slider to the label that shows its value. The slider must exist first, because its
  // pointer is copied from the controller on the next line.
  auto& percent = overlay.AddComponent<PercentLabel>();
  percent.slider = menu.volumeSlider;
  // The slider ends at -60 + 300 = 240 and this box starts at 360 - 70 = 290. Both are centred on
  // a height of 275: 230 + 45 and 245 + 30.
  percent.label = &MakeLabel("volumeText", panel, {kTopCenter, {360, 245}, {140, 60}}, "100%", 44,
                             colors::kWhite, Align::Left);
  MakeButton(
      "PrivacyPolicy", panel, {kTopCenter, {0, 370}, {600, kThumb}}, Text(GameText::PrivacyPolicy),
      [&menu] { menu.PrivacyPolicy(); }, kSecondary);
  // Placed from the panel's bottom edge, while the privacy button is placed from the top. In a
  // panel 700 high they share the space from 370 to 670, so they overlap once kThumb exceeds 150.
  MakeButton("CloseSettings", panel, {{0.5f, 1}, {0, -30}, {380, kThumb}, {0.5f, 1}}, Text(GameText::Close),
             [&menu] { menu.CloseSettings(); });
}

void BuildOtherGamesScreen(MenuController& menu, Transform& canvas) {
  GameObject& overlay = Screen("otherGamesScreen", canvas, false);
  menu.otherGamesScreen = &overlay;
  Transform& panel = MakeOverlay(overlay, {1000, 700});
  menu.otherGameHeaderText = &MakeLabel("otherGameHeaderText", panel, {kTopCenter, {0, 30}, {900, 100}},
                                        Text(GameText::OurOtherGames), 68, colors::kAccent);
  engine::Image& card =
      MakeImage("Pebblewick", panel, {kTopCenter, {0, 160}, {760, 300}}, kSecondary, "rounded");
  // Both parts hang from the card's left edge: the icon covers 40 to 240 and the name 280 to 720,
  // which leaves 40 free at the right of the 760-wide card.
  MakeImage("Icon", card.transform(), {kLeftMiddle, {40, 0}, {200, 200}, {0, 0.5f}}, colors::kGood, "star");
  MakeLabel("Name", card.transform(), {kLeftMiddle, {280, 0}, {440, 100}, {0, 0.5f}}, "Pebblewick", 64,
            colors::kWhite, Align::Left);
  menu.download1 = &NamedCaption(MakeButton(
                                     "Game1", panel, {{0.5f, 1}, {0, -50}, {460, kThumb}, {0.5f, 1}},
                                     Text(GameText::Download), [&menu] { menu.Game1(); }, colors::kGood),
                                 "download1");
  MakeButton(
      "CloseOtherGames", panel, {kTopRight, {-20, 20}, {kThumb, kThumb}, {1, 0}}, "X",
      [&menu] { menu.CloseOtherGames(); }, colors::kDanger);
}

void BuildQuitDialog(MenuController& menu, Transform& canvas) {
  GameObject& overlay = Screen("exitEkran", canvas, false);
  // With a sort order of its own the dialog does not depend on sibling order, so the link notice
  // built after it does not end up on top.
  overlay.AddComponent<engine::Canvas>().sortOrder = kQuitDialogSortOrder;
  menu.exitEkran = &overlay;
  Transform& panel = MakeOverlay(overlay, {1200, 520});
  menu.exitHeader =
      &MakeLabel("exitHeader", panel, {kTopCenter, {0, 60}, {1100, 160}}, Text(GameText::QuitQuestion), 60);
  // No stands first and takes the focus, so a stray Enter keeps the game open.
  menu.exitYes = &NamedCaption(MakeButton(
                                   "YesQuit", panel, {{0.5f, 1}, {220, -60}, {360, kThumb}, {0.5f, 1}},
                                   Text(GameText::Yes), [&menu] { menu.YesQuit(); }, colors::kDanger),
                               "exitYes");
  // At -220 and 220 with a width of 360, the two buttons cover -400 to -40 and 40 to 400, keeping
  // 80 between the opposite answers.
  engine::Button& no = MakeButton(
      "NoQuit", panel, {{0.5f, 1}, {-220, -60}, {360, kThumb}, {0.5f, 1}}, Text(GameText::No),
      [&menu] { menu.NoQuit(); }, colors::kGood);
  no.focusFirst = true;
  menu.exitNo = &NamedCaption(no, "exitNo");
}

// Low over whatever screen is up, including the overlays whose buttons open links.
void BuildLinkNotice(MenuController& menu, Transform& canvas) {
  engine::Image& notice = MakeImage("linkNotice", canvas, {{0.5f, 1}, {0, -60}, {1000, 90}, {0.5f, 1}},
                                    colors::kDialog, "rounded");
  MakeLabel("Text", notice.transform(), FillParent(), Text(GameText::LinkNotOpened), 40, colors::kAccent);
  // The component sits on the controller's object and not on the notice, so it is not switched off
  // along with the notice it holds.
  menu.gameObject().AddComponent<LinkNotice>().notice = &notice.gameObject();
}

}  // namespace

// The controller must already sit on the canvas object, since its own transform becomes the parent
// of every screen. Call this once per controller: a second call would add a second set of screens
// and point the fields at the new ones.
Transform& BuildMenuScreens(MenuController& menu) {
  Transform& canvas = menu.transform();
  BuildMainScreen(menu, canvas);
  Transform& garage = BuildGarageScreen(menu, canvas);
  BuildModeScreen(menu, canvas);
  // Overlays after the screens, so they draw on top; the quit dialog on a canvas of its own, over
  // everything.
  BuildSettingsPanel(menu, canvas);
  BuildOtherGamesScreen(menu, canvas);
  BuildQuitDialog(menu, canvas);
  // Goes last among the siblings, so the notice draws over the settings and other-games overlays.
  BuildLinkNotice(menu, canvas);
  return garage;
}

}  // namespace game::assets
