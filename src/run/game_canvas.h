// The race scene's hub: it holds the run state and runs its rules every frame (both from RunRules, so
// every other run component reads and writes the fields through the shared instance), then shows what
// they left on the HUD. It also sets the career mission up in the scene and carries the cameras.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/sequence.h"
#include "platform/core/shared_instance.h"
#include "run/run_rules.h"

namespace engine {
class Camera;
class GameObject;
class Label;
class Slider;
class Transform;
}  // namespace engine

namespace game {

class GameCanvas : public engine::Component, public engine::SharedInstance<GameCanvas>, public RunRules {
 public:
  // The scene: the road's zero point, the results screen's template, the overlays and outcome banners.
  engine::Transform* zeroP = nullptr;
  engine::ObjectTemplate finishCanvas;
  engine::GameObject* controlCanvas = nullptr;
  engine::GameObject* timeIsUp = nullptr;
  engine::GameObject* crack = nullptr;
  engine::GameObject* unFinishStar = nullptr;
  engine::GameObject* pauseMenu = nullptr;
  // HUD gauges and labels.
  engine::Slider* healthSlider = nullptr;
  engine::Slider* yolSlider = nullptr;
  engine::Slider* hizSlider = nullptr;
  engine::Slider* comboSlider = nullptr;
  engine::Slider* nosSlider = nullptr;
  engine::Label* hizText = nullptr;
  engine::Label* distanceText = nullptr;
  engine::Label* highSpeedText = nullptr;
  engine::Label* tersSeritText = nullptr;
  engine::Label* goldText = nullptr;
  engine::Label* scoreText = nullptr;
  engine::Label* scoreCombo = nullptr;
  engine::Label* timeCombo = nullptr;
  engine::Label* checkTime = nullptr;
  engine::Label* comboText = nullptr;
  engine::Label* kalanYolText = nullptr;
  engine::Label* kalanTimeText = nullptr;
  engine::Label* kalanStarText = nullptr;
  engine::Label* UnFinishText = nullptr;
  // Streak, combo and checkpoint pop-ups, and the career panel.
  engine::GameObject* highSpeedContainer = nullptr;
  engine::GameObject* tersSeritContainer = nullptr;
  engine::GameObject* comboContainer = nullptr;
  engine::GameObject* scoreComboObj = nullptr;
  engine::GameObject* timeComboObj = nullptr;
  engine::GameObject* checkTimeObj = nullptr;
  engine::GameObject* levelCanvas = nullptr;
  // Career gates and what they are laid on; the craft, once it exists.
  engine::ObjectTemplate checkPointLine;
  engine::ObjectTemplate finishLine;
  engine::GameObject* tileManager = nullptr;
  engine::Transform* target = nullptr;
  // Cameras and their shake.
  engine::Camera* headCamera = nullptr;
  engine::Camera* topCamera = nullptr;
  engine::Camera* finishCam = nullptr;
  float duration = 0.3f;
  float magnitude = 0.1f;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // HUD buttons.
  void PauseMenu();
  void Resume();
  void Restart();
  void Home();
  // Called once by the craft when it has come to rest after the run ended.
  void Finito();

  void OyunModAtama();
  void EkstraKontrol();
  void SkorHesap();
  void Combo();
  void Nos();

  // Career mission.
  void GorevAtama();
  void GorevKontrol();

  // Cameras.
  void CameraStartCheck();
  void ChangeCamera();
  void FinalCamera();
  engine::Sequence Shake();

  // "collected/required" on the career HUD.
  void ShowStarCount();

 private:
  // What this frame's rules left for the HUD to show.
  struct Shown {
    StreakStep highSpeed = StreakStep::None;
    StreakStep oppositeLane = StreakStep::None;
    bool score = false;
    Drain combo, nitro, mission;
  };
  Shown shown_;

  void ShowHud();
  void ShowMission();
  // Reaches into the craft's components and the mode screen's targets.
  static void SetTrail(bool on);
  static void HideNitroFlame();
  static MissionTargets CareerTargets();
  engine::Camera* ActiveRunCamera() const;
};

}  // namespace game
