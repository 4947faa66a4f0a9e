/*
 * Creates the SesObje scene object, gives it an audio source on the same object and hands it the
 * shared clips. Sounds() synthesises them on first use, so an early call here can carry that cost.
 * The engine loop is not among the clips handed over.
 */
#include "assets/sound_object.h"

#include "assets/sound_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "services/ses_obje.h"

namespace game::assets {

void BuildSoundObject() {
  engine::GameObject& object = engine::Scene::Get().CreateObject("SesObje");
  auto& ses = object.AddComponent<SesObje>();
  ses.myAudio = &object.AddComponent<engine::AudioSource>();
  const SoundClips& clips = Sounds();
  ses.kaymaAC = clips.kayma;
  ses.tiklamaAC = clips.tiklama;
  ses.upgradeAC = clips.upgrade;
  ses.satinAlmaAC = clips.satinAlma;
  ses.gameoverAC = clips.gameover;
  ses.victoryAC = clips.victory;
  ses.crashAC = clips.crash;
  ses.patlamaAC = clips.patlama;
  ses.nosAC = clips.nos;
  ses.goldAC = clips.gold;
  ses.noAC = clips.no;
  ses.starAC = clips.star;
  ses.kalpAC = clips.kalp;
  ses.vitesAC = clips.vites;
  ses.egsozPatAC = clips.egsozPat;
  ses.makasAC = clips.makas;
}

}  // namespace game::assets
