#include "assets/race_hud.h"

#include "assets/ui_builder.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_joystick.h"
#include "run/aim_mark.h"
#include "run/control_canvas.h"
#include "run/dynamic_cross_hair.h"
#include "run/first_run_hints.h"
#include "run/game_canvas.h"
#include "run/joystick_controller.h"
#include "services/game_texts.h"
#include "services/scene_names.h"

namespace game::assets {
namespace {

constexpr float kHeartSide = 56;
constexpr glm::vec4 kLostHeart{0.05f, 0.05f, 0.08f, 0.7f};
constexpr glm::vec4 kHint{1.0f, 0.8f, 0.25f, 0.95f};
// The throttle's strip: dark under its gauge, so it reads as a control against sky, grass and road.
constexpr glm::vec4 kThrottleTrack{0.03f, 0.05f, 0.1f, 0.6f};
constexpr glm::vec4 kThrottleTick{1, 1, 1, 0.45f};
constexpr float kThrottleHeight = 460, kThrottleWidth = 150;

// The race is drawn every frame at the window's budget, and a soft shadow is a large blended quad for a
// software renderer to fill: the buttons on screen through a run lie flat.
void LieFlat(engine::Button& button) {
  button.gameObject().GetComponent<engine::Image>()->shadow = false;
}

// Hands the same object back, so a build call can be wrapped and its result stored in one
// expression.
GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

// A rounded badge holding a caption and a number, hidden until its streak or popup shows it.
GameObject& Badge(std::string name, Transform& parent, const Place& place, std::string_view caption,
                  glm::vec4 color) {
  engine::Image& panel = MakeImage(std::move(name), parent, place, color, "rounded");
  // The caption runs from 8 to 42 below the badge's top edge, which is why the callers put their
  // number label at 46.
  MakeLabel("Caption", panel.transform(), {{0.5f, 0}, {0, 8}, {place.size.x, 34}, {0.5f, 0}}, caption, 28);
  return panel.gameObject();
}

// A crosshair over the point just ahead of the craft, under every panel: it says where the craft is
// heading and, widening while it steers, that it is on the move.
void BuildAimMark(Transform& hud) {
  GameObject& holder = MakePanel("AimMark", hud, {kTopLeft, {0, 0}, {1, 1}, {0.5f, 0.5f}});
  auto& aim = holder.AddComponent<AimMark>();
  // A gunsight rather than a bare ring, which players took for a part of the craft: ticks at the
  // ring's four points and a dot in its middle, in a green that stands out from sky, road and craft.
  constexpr glm::vec4 kSight{0.55f, 1, 0.45f, 0.9f};
  engine::Image& ring =
      MakeImage("DynamicCrossHair", holder.transform(), {kCenter, {0, 0}, {56, 56}}, kSight, "ring");
  const glm::vec2 edges[] = {{0.5f, 0}, {0.5f, 1}, {0, 0.5f}, {1, 0.5f}};
  for (const glm::vec2 edge : edges) {
    const bool upright = edge.x == 0.5f;
    MakeImage("Tick", ring.transform(), {edge, {0, 0}, upright ? glm::vec2(4, 16) : glm::vec2(16, 4)},
              kSight);
  }
  MakeImage("Dot", ring.transform(), {kCenter, {0, 0}, {7, 7}}, kSight, "circle");
  auto& crossHair = ring.gameObject().AddComponent<DynamicCrossHair>();
  crossHair.restingSize = 56;
  crossHair.maxSize = 100;
  crossHair.speed = 6;
  aim.crossHair = &crossHair;
}

void BuildTopBar(GameCanvas& hub, Transform& hud) {
  // Score and coins, top left.
  engine::Image& scorePanel =
      MakeImage("ScorePanel", hud, {kTopLeft, {30, 24}, {420, 170}}, colors::kPanel, "rounded");
  MakeLabel("ScoreCaption", scorePanel.transform(), {kTopLeft, {24, 14}, {200, 36}}, Text(GameText::Score),
            28, colors::kAccent, Align::Left);
  hub.scoreText = &MakeLabel("scoreText", scorePanel.transform(), {kTopLeft, {24, 48}, {380, 64}}, "0", 60,
                             colors::kWhite, Align::Left);
  MakeImage("CoinIcon", scorePanel.transform(), {kTopLeft, {24, 118}, {38, 38}}, {1, 0.8f, 0.1f, 1},
            "circle");
  hub.goldText = &MakeLabel("goldText", scorePanel.transform(), {kTopLeft, {74, 114}, {200, 46}}, "0", 40,
                            colors::kWhite, Align::Left);

  // Speed and distance, top centre.
  engine::Image& speedPanel =
      MakeImage("SpeedPanel", hud, {kTopCenter, {0, 24}, {420, 190}}, colors::kPanel, "rounded");
  hub.hizText = &MakeLabel("hizText", speedPanel.transform(), {kTopCenter, {-30, 14}, {260, 90}}, "0", 84);
  MakeLabel("SpeedUnit", speedPanel.transform(), {kTopCenter, {130, 52}, {110, 40}}, "km/h", 30,
            colors::kAccent);
  hub.hizSlider = &MakeSlider("hizSlider", speedPanel.transform(), {kTopCenter, {0, 112}, {360, 18}}, 0.7f,
                              1.9f, 0.7f, colors::kAccent, false);
  hub.distanceText = &MakeLabel("distanceText", speedPanel.transform(), {kTopCenter, {-60, 136}, {200, 46}},
                                "0", 40, colors::kWhite, Align::Right);
  MakeLabel("DistanceUnit", speedPanel.transform(), {kTopCenter, {90, 140}, {80, 40}}, "km", 30,
            colors::kAccent, Align::Left);

  // Health, the pause and the camera buttons, top right.
  engine::Image& healthPanel = MakeImage("HealthPanel", hud, {kTopRight, {-290, 24}, {300, kThumb}, {1, 0}},
                                         colors::kPanel, "rounded");
  // One heart a point of health, those lost left as dark outlines, so the player counts what is left.
  hub.healthSlider =
      &MakeSlider("healthSlider", healthPanel.transform(), {kCenter, {0, 0}, {3 * kHeartSide, kHeartSide}}, 0,
                  3, 2, colors::kDanger, false);
  engine::Image& lost = *hub.healthSlider->gameObject().GetComponent<engine::Image>();
  lost.color = kLostHeart;
  lost.sprite = hub.healthSlider->fill->sprite = "hearts";
  engine::Button& pause = MakeButton(objects::kPauseMenu, hud, {kTopRight, {-30, 24}, {240, kThumb}, {1, 0}},
                                     "", [&hub] { hub.PauseMenu(); });
  AddIcon(pause, "pause");
  engine::Button& camera =
      MakeButton(objects::kChangeCamera, hud, {kTopRight, {-30, 172}, {240, kThumb}, {1, 0}},
                 Text(GameText::Camera), [&hub] { hub.ChangeCamera(); });
  AddIcon(camera, "camera");
  // Keys work these directly (P, C), so the focus never rings them.
  for (engine::Button* button : {&pause, &camera}) {
    button->takesFocus = false;
    LieFlat(*button);
  }
  // Above the nitro button of the control overlay.
  hub.nosSlider = &MakeSlider("nosSlider", hud, {kBottomRight, {-260, -310}, {230, 22}, {1, 1}}, 0, 5, 5,
                              {0.3f, 0.65f, 1, 1}, false);
}

void BuildStreaksAndCombo(GameCanvas& hub, Transform& hud) {
  GameObject& highSpeed =
      Hidden(Badge("highSpeedContainer", hud, {kLeftMiddle, {30, -120}, {300, 120}, {0, 0.5f}},
                   Text(GameText::HighSpeed), {0.85f, 0.35f, 0.1f, 0.85f}));
  hub.highSpeedContainer = &highSpeed;
  hub.highSpeedText =
      &MakeLabel("highSpeedText", highSpeed.transform(), {kTopCenter, {0, 46}, {280, 64}}, "0", 56);
  GameObject& opposite =
      Hidden(Badge("tersSeritContainer", hud, {kLeftMiddle, {30, 20}, {300, 120}, {0, 0.5f}},
                   Text(GameText::OppositeLane), {0.6f, 0.15f, 0.6f, 0.85f}));
  hub.tersSeritContainer = &opposite;
  hub.tersSeritText =
      &MakeLabel("tersSeritText", opposite.transform(), {kTopCenter, {0, 46}, {280, 64}}, "0", 56);

  // On the right, clear of the career panel and of the road ahead of the craft; a dark plate keeps the
  // yellow count readable against a pale sky.
  GameObject& combo = Hidden(MakeImage("comboContainer", hud, {{1, 0.5f}, {-40, -130}, {300, 150}, {1, 0.5f}},
                                       colors::kPanel, "rounded")
                                 .gameObject());
  hub.comboContainer = &combo;
  hub.comboText =
      &MakeLabel("comboText", combo.transform(), {kTopCenter, {0, 0}, {300, 100}}, "x2", 96, colors::kAccent);
  hub.comboSlider = &MakeSlider("comboSlider", combo.transform(), {kTopCenter, {0, 110}, {260, 16}}, 0, 3, 3,
                                colors::kAccent, false);

  GameObject& scorePopup = Hidden(MakePanel("scoreComboObj", hud, {kCenter, {0, -120}, {300, 90}}));
  hub.scoreComboObj = &scorePopup;
  hub.scoreCombo = &MakeLabel("scoreCombo", scorePopup.transform(), FillParent(), "+100", 72, colors::kGood);
  GameObject& timePopup = Hidden(MakePanel("timeComboObj", hud, {kCenter, {0, -40}, {300, 90}}));
  hub.timeComboObj = &timePopup;
  hub.timeCombo = &MakeLabel("timeCombo", timePopup.transform(), FillParent(), "+0.1", 72, colors::kGood);
  GameObject& checkPopup = Hidden(MakePanel("checkTimeObj", hud, {kCenter, {0, -100}, {400, 110}}));
  hub.checkTimeObj = &checkPopup;
  hub.checkTime = &MakeLabel("checkTime", checkPopup.transform(), FillParent(), "+0s", 88, colors::kGood);
}

// The panel sits at 230, just under the speed panel, which ends at 24 + 190 = 214. It is switched
// off before its widgets are added; they hang beneath it and so appear only when it does.
void BuildCareerHud(GameCanvas& hub, Transform& hud) {
  engine::Image& career =
      MakeImage("levelCanvas", hud, {kTopCenter, {0, 230}, {620, 130}}, colors::kPanel, "rounded");
  Hidden(career.gameObject());
  hub.levelCanvas = &career.gameObject();
  hub.kalanTimeText = &MakeLabel("kalanTimeText", career.transform(), {kTopLeft, {20, 10}, {200, 70}}, "0",
                                 64, colors::kWhite, Align::Left);
  hub.kalanYolText =
      &MakeLabel("kalanYolText", career.transform(), {kTopCenter, {0, 18}, {200, 56}}, "0km", 44);
  MakeImage("StarIcon", career.transform(), {kTopRight, {-150, 22}, {46, 46}, {1, 0}}, colors::kAccent,
            "star");
  hub.kalanStarText =
      &MakeLabel("kalanStarText", career.transform(), {kTopRight, {-20, 18}, {120, 56}, {1, 0}}, "0/0", 44,
                 colors::kWhite, Align::Right);
  // Takes a percentage, not kilometres: a value of 25 fills a quarter of the bar.
  hub.yolSlider = &MakeSlider("yolSlider", career.transform(), {kTopCenter, {0, 96}, {580, 18}}, 0, 100, 0,
                              colors::kGood, false);
}

// A full-screen message shown when the run ends one way or another.
GameObject& Outcome(std::string name, Transform& hud, std::string_view title, glm::vec4 tint) {
  engine::Image& shade = MakeImage(std::move(name), hud, FillParent(), tint);
  Titled(MakeLabel("Title", shade.transform(), {kCenter, {0, -60}, {1400, 160}}, title, 150));
  return Hidden(shade.gameObject());
}

void BuildOutcomes(GameCanvas& hub, Transform& hud) {
  hub.crack = &Outcome("crack", hud, Text(GameText::Crashed), {0.5f, 0.05f, 0.05f, 0.45f});
  hub.timeIsUp = &Outcome("timeIsUp", hud, Text(GameText::TimeIsUp), {0.1f, 0.1f, 0.3f, 0.45f});
  hub.unFinishStar =
      &Outcome("unFinishStar", hud, Text(GameText::NotEnoughStars), {0.3f, 0.2f, 0.05f, 0.45f});
  // The parent is read back from the field set by the statement above, so the two must stay in
  // this order.
  hub.UnFinishText = &MakeLabel("UnFinishText", hub.unFinishStar->transform(), {kCenter, {0, 70}, {1000, 90}},
                                "Collect 0", 64, colors::kAccent);
}

// A line of advice on a bright badge, hidden until the hints show it.
GameObject& Hint(std::string name, Transform& hud, const Place& place, GameText text) {
  engine::Image& badge = MakeImage(std::move(name), hud, place, kHint, "rounded");
  MakeLabel("Text", badge.transform(), {kCenter, {0, 0}, {place.size.x - 40, place.size.y}}, Text(text), 40,
            {0.1f, 0.08f, 0.02f, 1});
  return Hidden(badge.gameObject());
}

void BuildHints(GameCanvas& hub, Transform& hud) {
  auto& hints = hub.gameObject().AddComponent<FirstRunHints>();
  // Just above the throttle it points at. The height hint asks the player to watch the craft and the
  // shadow under it, which both cameras show in the lower half, while the road ahead on the horizon
  // stays in sight: it sits high at the left, under the score and above the streak badges.
  hints.throttleHint =
      &Hint("throttleHint", hud, {kBottomRight, {-60, -540}, {700, 90}, {1, 1}}, GameText::ThrottleHint);
  hints.heightHint =
      &Hint("heightHint", hud, {kTopLeft, {30, 214}, {560, 120}, {0, 0}}, GameText::HeightHint);
}

void BuildPauseOverlay(GameCanvas& hub) {
  engine::Canvas& canvas = MakeCanvas("pauseMenu", 20);
  hub.pauseMenu = &Hidden(canvas.gameObject());
  Transform& root = canvas.transform();
  engine::Image& shade = MakeImage("Shade", root, FillParent(), colors::kShade);
  shade.raycastBlocker = true;
  // A solid panel under the title and the choices, so the HUD's panels beneath do not show through.
  MakeImage("Panel", root, {kCenter, {0, -20}, {680, 720}}, colors::kDialog, "rounded");
  Titled(MakeLabel("Title", root, {kCenter, {0, -260}, {620, 140}}, Text(GameText::Paused), 120));
  const glm::vec2 size{520, kThumb};
  struct Choice {
    const char* name;
    GameText caption;
    const char* icon;
    float y;
    void (GameCanvas::*act)();
  };
  for (const Choice& choice : {Choice{objects::kResume, GameText::Resume, "arrow", -80, &GameCanvas::Resume},
                               Choice{"Restart", GameText::Restart, "restart", 70, &GameCanvas::Restart},
                               Choice{"Home", GameText::Garage, "home", 220, &GameCanvas::Home}}) {
    engine::Button& button = MakeButton(choice.name, root, {kCenter, {0, choice.y}, size},
                                        Text(choice.caption), [&hub, act = choice.act] { (hub.*act)(); });
    AddIcon(button, choice.icon);
    // Back into the run is what the pause overlay is most often for.
    button.focusFirst = choice.act == &GameCanvas::Resume;
  }
}

// The strip a thumb drags up for speed: a dark track with marks at its quarters and its name beside
// its top, where the knob never covers it, so a newcomer sees a control and not a gauge.
engine::Slider& BuildThrottle(Transform& root) {
  engine::Slider& throttle = MakeSlider(objects::kThrottleSlider, root,
                                        {kBottomRight, {-70, -60}, {kThrottleWidth, kThrottleHeight}, {1, 1}},
                                        0, 1, 0, colors::kAccent, true);
  throttle.gameObject().GetComponent<engine::Image>()->color = kThrottleTrack;
  // On the fill, which spans the knob's run and draws before the knob: the marks stand at the value's
  // quarters, under the knob as it passes.
  for (const float share : {0.25f, 0.5f, 0.75f})
    MakeImage("Tick", throttle.fill->transform(), {{0.5f, 1 - share}, {0, 0}, {kThrottleWidth * 0.5f, 4}},
              kThrottleTick);
  MakeLabel("Caption", throttle.transform(), {kTopLeft, {-14, 0}, {220, 44}, {1, 0}},
            Text(GameText::Throttle), 34, colors::kAccent, Align::Right)
      .rimmed = true;
  return throttle;
}

}  // namespace

void BuildRaceHud(GameCanvas& hub) {
  Transform& hud = hub.transform();
  BuildAimMark(hud);
  BuildTopBar(hub, hud);
  // Later siblings draw on top: the combo and the bonus pop-ups come over the career panel.
  BuildCareerHud(hub, hud);
  BuildStreaksAndCombo(hub, hud);
  BuildHints(hub, hud);
  BuildOutcomes(hub, hud);
  BuildPauseOverlay(hub);
}

void BuildControlOverlay(GameCanvas& hub) {
  engine::Canvas& canvas = MakeCanvas("controlCanvas", 10);
  GameObject& overlay = canvas.gameObject();
  hub.controlCanvas = &overlay;
  auto& nitro = overlay.AddComponent<ControlCanvas>();
  auto& copier = overlay.AddComponent<JoystickController>();
  Transform& root = overlay.transform();
  copier.moveJoystick =
      &MakeJoystick(objects::kMoveJoystick, root, {kBottomLeft, {70, -60}, {380, 380}, {0, 1}});
  copier.throttleSlider = &BuildThrottle(root);
  engine::Button& nos = MakeButton(objects::kNosDown, root, {kBottomRight, {-260, -60}, {230, 230}, {1, 1}},
                                   Text(GameText::Nitro), {}, {0.2f, 0.5f, 0.95f, 0.9f});
  nos.gameObject().GetComponent<engine::Image>()->sprite = "circle";
  LieFlat(nos);
  nos.onPress = [&nitro] { nitro.NosDown(); };
  nos.onRelease = [&nitro] { nitro.NosUp(); };
}

}  // namespace game::assets
