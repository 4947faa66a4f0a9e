// The race scene's hub: the run state (mode, speed shown, distance, score, difficulty, health, coins,
// stars, combo, nitro, streaks) and the HUD that shows it. Every other run component reads and writes
// these fields through the shared instance. It also carries the career mission and the cameras.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/sequence.h"
#include "platform/core/shared_instance.h"
#include "services/run_mode.h"

namespace engine {
class Camera;
class GameObject;
class Label;
class Slider;
class Transform;
}  // namespace engine

namespace game {

class GameCanvas : public engine::Component, public engine::SharedInstance<GameCanvas> {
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
  // The run state: speed shown, streaks, score, nitro, combo.
  float hiz = 0;
  float highSpeedTimer = 0;
  float hsTimer = 0;
  float tersSeritTimer = 0;
  float tsTimer = 0;
  float score = 0;
  float nosTime = 5;
  float comboTime = 3;
  float distance = 0;
  bool yuksekHiz = false;
  bool tersSerit = false;
  bool isGorevTime = false;
  bool isCombo = false;
  bool isNos = false;
  bool isAgainCombo = false;
  bool isPaused = false;
  int health = 2;
  int gold = 0;
  int combo = 0;
  // Cameras and their shake.
  engine::Camera* headCamera = nullptr;
  engine::Camera* topCamera = nullptr;
  engine::Camera* finishCam = nullptr;
  float duration = 0.3f;
  float magnitude = 0.1f;
  // Mode, career mission and difficulty.
  int mod = 0;
  int oynananLevel = 0;
  float spanwZ_Finishline = 1500;
  float gorevZaman = 100;
  float kalanYol = 0;
  float kalanTime = 0;
  int gorevStar = 2;
  int toplananStar = 0;
  bool isHasTers = false;
  int zorluk = 1;
  int scoreToNext = 500;
  int maxZorluk = 6;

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
  // What the stored mode means, read once into `mod` when the run starts.
  RunMode runMode() const { return RunModeOf(mod); }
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
  engine::Camera* ActiveRunCamera() const;
};

}  // namespace game
