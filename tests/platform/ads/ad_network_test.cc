/*
 * Checks the contract between the game and its full-screen adverts through a scripted network that
 * answers on command. A test loads adverts, shows them, tells the network to earn, close or fail,
 * and steps a frame, since answers and events reach their handlers only then. A journal records
 * the events in order of arrival. The last tests follow the game's sound, which pauses when an
 * advert opens and returns when it ends.
 */
#include "platform/ads/ad_network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/advert_journal.h"
#include "platform/ads/interstitial_advert.h"
#include "platform/ads/rewarded_advert.h"
#include "platform/ads/scripted_ad_network.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/scene.h"
#include "support/headless_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdNetworkTest : public testing_support::HeadlessTest {
 protected:
  // Casting to a reference throws std::bad_cast if the runtime was given another network, so a
  // wrong setup cannot go on unnoticed.
  ScriptedAdNetwork& ads() { return dynamic_cast<ScriptedAdNetwork&>(runtime().ads()); }
  RecordingAudioBackend& recorder() {
    return dynamic_cast<RecordingAudioBackend&>(runtime().audio().backend());
  }

  // One advert of the kind, loaded and watched by the journal under that name.
  template <class Advert>
  std::unique_ptr<Advert> Loaded(const std::string& name) {
    // The request fills this local when its answer arrives, so the frame must be stepped before
    // the function returns. The result is null if no advert came, which callers assert against.
    std::unique_ptr<Advert> advert;
    testing::Request(ads(), advert);
    ads().FillNext(Advert::kFormat);
    Step();
    if (advert) journal.Watch(*advert, name);
    return advert;
  }

  // Handlers of watched adverts write here. The adverts are locals of the test bodies and so are
  // destroyed before this member.
  testing::AdvertJournal journal;
};

TEST_F(AdNetworkTest, AnswersWaitForTheStartOfTheNextFrame) {
  bool ready = false;
  std::vector<std::string> answers;
  ads().Initialize([&] { ready = true; });
  ads().Load<RewardedAdvert>(
      "rewarded-unit", [&](std::unique_ptr<RewardedAdvert> advert, std::optional<AdError> error) {
        answers.push_back(advert ? "advert: " + advert->responseText() + " for " + advert->unitId()
                                 : "error: " + (error ? error->text : "none"));
      });
  ads().Load<InterstitialAdvert>(
      "interstitial-unit", [&](std::unique_ptr<InterstitialAdvert> advert, std::optional<AdError> error) {
        answers.push_back(advert ? "advert" : "error: " + (error ? error->text : "none"));
      });
  // Fill and refusal are both scripted before the frame is stepped, yet neither handler may run
  // until then.
  ads().FillNext(AdFormat::Rewarded, "served");
  ads().RefuseNext(AdFormat::Interstitial, AdError{"no fill"});
  EXPECT_FALSE(ready);
  EXPECT_THAT(answers, IsEmpty()) << "nothing arrives in the middle of the game's own calls";

  Step();
  EXPECT_TRUE(ready);
  EXPECT_THAT(answers, ElementsAre("advert: served for rewarded-unit", "error: no fill"));
}

TEST_F(AdNetworkTest, AnAdvertShowsOnceAndOnlyOneCoversTheScreen) {
  auto first = Loaded<InterstitialAdvert>("first");
  auto second = Loaded<InterstitialAdvert>("second");
  ASSERT_TRUE(first && second);

  first->Show();
  EXPECT_FALSE(second->CanShow());
  // Turned away because the first advert still covers the screen. Its failure is queued before the
  // close below, hence the order of the journal's lines.
  second->Show();
  ads().Close();
  Step();
  EXPECT_THAT(journal.lines, ElementsAre("second failed: the advert cannot be shown now", "first closed"));
  EXPECT_FALSE(first->CanShow()) << "an advert shows once";
  EXPECT_TRUE(second->CanShow()) << "one turned away before it opened is still unused";
  EXPECT_EQ(ads().shownCount(AdFormat::Interstitial), 1);
}

TEST_F(AdNetworkTest, ARewardIsEarnedOnceAndAlwaysBeforeTheClose) {
  auto rewarded = Loaded<RewardedAdvert>("rewarded");
  auto interstitial = Loaded<InterstitialAdvert>("interstitial");
  ASSERT_TRUE(rewarded && interstitial);

  rewarded->Show(journal.Earned("rewarded"));
  // Of the four Earn calls only this one counts: the second repeats it, the third follows the
  // close, and the fourth meets an advert that has no reward.
  ads().Earn();
  ads().Earn();
  ads().Close();
  ads().Earn();
  interstitial->Show();
  ads().Earn();
  ads().Close();
  Step();
  EXPECT_THAT(journal.lines, ElementsAre("rewarded earned", "rewarded closed", "interstitial closed"));
  EXPECT_TRUE(rewarded->rewardEarned());
}

TEST_F(AdNetworkTest, AHandlerMayDestroyItsAdvertAndAGoneAdvertHearsNothing) {
  auto kept = Loaded<RewardedAdvert>("kept");
  ASSERT_TRUE(kept);
  // The handler still reads what it holds after its advert, and so the handler itself, is gone.
  kept->onClosed = [&, line = std::string("kept closed")] {
    kept.reset();
    journal.lines.push_back(line);
  };
  kept->Show(journal.Earned("kept"));
  ads().Close();
  Step();
  EXPECT_EQ(kept, nullptr);

  auto dropped = Loaded<RewardedAdvert>("dropped");
  ASSERT_TRUE(dropped);
  dropped->Show(journal.Earned("dropped"));
  ads().Earn();
  ads().Close();
  // The reward and the close are already queued here; destroying the advert before the frame must
  // silence both, so the journal keeps only the line from the first half.
  dropped.reset();
  Step();
  EXPECT_THAT(journal.lines, ElementsAre("kept closed"));
}

// However a full-screen advert ends, the game's sound comes back; one that never opens never
// pauses it.
TEST_F(AdNetworkTest, TheGameSoundHoldsWhileAFullScreenAdvertShows) {
  // One way for an advert to end. The flag opens says whether it ever covered the screen, and so
  // whether the sound must pause; end runs while the advert is up, or after its failed opening.
  struct Case {
    const char* name;
    bool opens;
    std::function<void(ScriptedAdNetwork&, std::unique_ptr<RewardedAdvert>&)> end;
  };
  const Case cases[] = {
      {"closed early", true, [](ScriptedAdNetwork& ads, auto&) { ads.Close(); }},
      {"watched and closed", true,
       [](ScriptedAdNetwork& ads, auto&) {
         ads.Earn();
         ads.Close();
       }},
      {"destroyed while showing", true, [](ScriptedAdNetwork&, auto& advert) { advert.reset(); }},
      {"failed to open", false, [](ScriptedAdNetwork&, auto&) {}},
  };
  AudioSource& source = scene().CreateObject("engine").AddComponent<AudioSource>();
  // The hum is shorter than both waits below: unheld it is over within the one-second step, and
  // once released it ends within 0.2 s. That makes isPlaying tell whether the voice was held.
  const auto hum = std::make_shared<const AudioClip>("hum", std::vector<int16_t>(100), 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto advert = Loaded<RewardedAdvert>(c.name);
    ASSERT_TRUE(advert);
    source.PlayOneShot(hum);
    // Scripted before Show, as the opening is decided there.
    if (!c.opens) ads().FailNextOpen(AdFormat::Rewarded, AdError{"broken"});
    advert->Show(journal.Earned(c.name));
    // Checked without stepping a frame: the pause takes hold within Show itself, in the audio
    // system and in its backend alike.
    EXPECT_EQ(runtime().audio().paused(), c.opens);
    EXPECT_EQ(recorder().paused(), c.opens);
    StepSeconds(1);
    EXPECT_EQ(source.isPlaying(), c.opens) << "a held voice waits out the advert where it was";

    c.end(ads(), advert);
    Step();
    EXPECT_FALSE(runtime().audio().paused());
    EXPECT_FALSE(recorder().paused());
    StepSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying()) << "and finishes once the sound is back";
  }
}

// Pauses add up: after two, the first Resume leaves one outstanding and the backend stays paused;
// the second brings the sound back. Overlapping reasons for silence therefore cannot cancel each
// other.
TEST_F(AdNetworkTest, SoundComesBackOnlyWhenEveryPauseHasEnded) {
  AudioSystem& audio = runtime().audio();
  audio.Pause();
  audio.Pause();
  audio.Resume();
  EXPECT_TRUE(recorder().paused());
  audio.Resume();
  EXPECT_FALSE(recorder().paused());
}

}  // namespace
}  // namespace engine
