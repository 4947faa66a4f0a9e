/*
 * Checks how overlapping cues behave on one shared audio source, using the race scene and a
 * recording backend in place of real sound output. Each test calls cue methods on the current
 * SesObje instance, steps frames, and compares the events or live voices the backend holds for
 * that source. The constructor drains what loading played, so a test sees only the cues it starts
 * itself.
 */
#include "services/ses_obje.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/scenes.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/scene.h"
#include "support/headless_fixture.h"

namespace game {
namespace {

using Kind = engine::RecordingAudioBackend::Event::Kind;

// The race scene carries the sound object, as every scene that plays cues does.
class SesObjeTest : public testing_support::HeadlessTest {
 protected:
  SesObjeTest() {
    RegisterScenes(scene());
    EXPECT_TRUE(scene().LoadNow("Game"));
    Step();
    recorder().TakeEvents();
  }

  engine::RecordingAudioBackend& recorder() {
    return dynamic_cast<engine::RecordingAudioBackend&>(runtime().audio().backend());
  }
  SesObje& ses() { return *SesObje::Instance; }
  int CuesSounding() { return recorder().VoiceCount(ses().myAudio->id()); }

  int SoundObjects() {
    int count = 0;
    // Looks at root objects alone; a sound object nested under another would not be counted.
    for (const engine::GameObject* root : scene().Roots()) count += root->GetComponent<SesObje>() ? 1 : 0;
    return count;
  }
};

TEST_F(SesObjeTest, ACueDoesNotCutTheOneBeforeIt) {
  ses().GoldSesi();
  Step();
  ses().MakasSesi();
  Step();
  EXPECT_EQ(CuesSounding(), 2);
  std::vector<std::string> played;
  // Every event on the shared source is listed, so a play of another kind shows up as a mismatch
  // instead of being passed over.
  for (const auto& event : recorder().TakeEvents())
    if (event.source == ses().myAudio->id())
      played.push_back(event.kind == Kind::OneShot ? event.clip : "not a one-shot");
  EXPECT_THAT(played, ::testing::ElementsAre("gold", "makas"));
}

TEST_F(SesObjeTest, StoppingTheSharedSourceCutsEveryCueInFlight) {
  ses().CrashSesi();
  Step();
  // Started in the same frame as the stop.
  ses().StarSesi();
  ses().myAudio->Stop();
  EXPECT_EQ(CuesSounding(), 0);
  Step();
  EXPECT_EQ(CuesSounding(), 0);

  ses().GoldSesi();
  EXPECT_EQ(CuesSounding(), 1);
}

TEST_F(SesObjeTest, TheNewestSoundObjectServesAndNoOlderOnePilesUp) {
  const engine::AudioSourceId first = ses().myAudio->id();
  for (int load = 0; load < 3; ++load) {
    scene().RequestLoad("Game");
    Step();
  }
  Step();
  EXPECT_NE(ses().myAudio->id(), first);
  // One root left after three reloads means the older objects are gone; the next check ties the
  // survivor to Instance.
  EXPECT_EQ(SoundObjects(), 1);
  EXPECT_EQ(scene().FindAny("SesObje")->GetComponent<SesObje>(), &ses());

  recorder().TakeEvents();
  ses().TiklamaSesi();
  const auto events = recorder().TakeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].source, ses().myAudio->id());
}

}  // namespace
}  // namespace game
