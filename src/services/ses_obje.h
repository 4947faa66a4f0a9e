// The sound object: every short sound effect of both scenes plays as a one-shot on its one audio
// source, so stopping that source silences every cue in flight. It survives scene loads.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/shared_instance.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class SesObje : public engine::Component, public engine::SharedInstance<SesObje> {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  engine::AudioSource* myAudio = nullptr;
  Clip kaymaAC;
  Clip tiklamaAC;
  Clip upgradeAC;
  Clip satinAlmaAC;
  Clip gameoverAC;
  Clip victoryAC;
  Clip crashAC;
  Clip patlamaAC;
  Clip nosAC;
  Clip goldAC;
  Clip noAC;
  Clip starAC;
  Clip kalpAC;
  Clip vitesAC;
  Clip egsozPatAC;
  Clip makasAC;

  void OnCreate() override;

  void KaymaSesi() { Play(kaymaAC); }
  void TiklamaSesi() { Play(tiklamaAC); }
  void NoTiklamaSesi() { Play(noAC); }
  void UpgradeSesi() { Play(upgradeAC); }
  void SatinalmaSesi() { Play(satinAlmaAC); }
  void GameOverSesi() { Play(gameoverAC); }
  void VictorySesi() { Play(victoryAC); }
  void CrashSesi() { Play(crashAC); }
  void PatlamaSesi() { Play(patlamaAC); }
  void GoldSesi() { Play(goldAC); }
  void MakasSesi() { Play(makasAC); }
  void VitesSesi() { Play(vitesAC); }
  void EgsozPatSesi() { Play(egsozPatAC); }
  void NosSesi() { Play(nosAC); }
  void StarSesi() { Play(starAC); }

 private:
  void Play(const Clip& clip);
};

}  // namespace game
