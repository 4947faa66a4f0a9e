/*
 * Drives the advertising component through a scripted ad network in a headless engine and checks
 * its flags, exit counter, payouts, log lines and banner. The fixture loads a scene that carries
 * the component, so a test begins with one rewarded and one interstitial load waiting. Fill and
 * Refuse answer such a load, a test then raises flags and shows the advert, and Earn and Close on
 * the network play the viewer's part. Payouts are expected after a Step. Reading the captured log
 * empties it, so tests clear it just before the action whose lines they check.
 */
#include "services/reklam_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "assets/advert_object.h"
#include "build_settings.h"
#include "platform/ads/scripted_ad_network.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "services/reward_payout.h"
#include "support/headless_fixture.h"

namespace game {
namespace {

using engine::AdError;
using engine::AdFormat;
using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using AdState = ReklamScript::AdState;
using Reward = ReklamScript::Reward;

// The three reward requests as one value, so a test can set and compare them together. With false
// as the default, Flags{} means nothing is asked for, and a designated initialiser names just the
// flags that are raised.
struct Flags {
  bool ikiKat = false;
  bool freeMoney = false;
  bool freeAbility = false;
  bool operator==(const Flags&) const = default;
};

// Two scenes that both carry the advertising object, as every scene that can be loaded first does.
class ReklamScriptTest : public testing_support::HeadlessTest {
 public:
  // When a test body begins the component has already started: its start-up lines are in the
  // captured log, the banner is requested and the first loads wait for an answer.
  ReklamScriptTest() {
    scene().RegisterScene("Menu", assets::BuildAdvertObject);
    scene().RegisterScene("Race", assets::BuildAdvertObject);
    scene().LoadNow("Menu");
    Step();
  }

  // Casting to a reference throws std::bad_cast if the runtime was given another network, so a
  // wrong set-up fails at once. The accessors are public because the case functions further down
  // are not members of the fixture.
  engine::ScriptedAdNetwork& ads() { return dynamic_cast<engine::ScriptedAdNetwork&>(runtime().ads()); }
  // Valid while the component lives. A test that destroys it has to look at Instance itself from
  // then on, as this would dereference null.
  ReklamScript& reklam() { return *ReklamScript::Instance; }

  // Answers the oldest waiting load and hands the answer over.
  void Fill(AdFormat format, std::string response = "served") {
    // A failed ASSERT leaves this helper but not the calling test, which runs on without the Step.
    ASSERT_TRUE(ads().FillNext(format, std::move(response)));
    Step();
  }
  // Passing std::nullopt makes the network answer with neither an advert nor an error, a case the
  // component has to log as well.
  void Refuse(AdFormat format, std::optional<AdError> error) {
    ASSERT_TRUE(ads().RefuseNext(format, std::move(error)));
    Step();
  }

  // Payouts standing in for the three paying screens; each writes down the reward it pays.
  void RegisterPayouts() {
    reklam().SetPayout(Reward::IkiKat, [this] { paid.push_back("iki kat"); });
    reklam().SetPayout(Reward::FreeMoney, [this] { paid.push_back("free money"); });
    reklam().SetPayout(Reward::FreeAbility, [this] { paid.push_back("free ability"); });
  }
  // Writes all three flags, so one left out of the argument is cleared rather than kept from an
  // earlier step.
  void SetFlags(Flags flags) {
    reklam().ikiKatReklamMi = flags.ikiKat;
    reklam().isFreeMoney = flags.freeMoney;
    reklam().isFreeAbility = flags.freeAbility;
  }
  Flags flags() { return {reklam().ikiKatReklamMi, reklam().isFreeMoney, reklam().isFreeAbility}; }

  // Takes the whole capture and keeps one level, so lines of other levels are lost too. Asking for
  // Info and then Error without new output in between gives an empty second answer.
  static std::vector<std::string> LinesAt(LogLevel level) {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::Log::TakeCaptured())
      if (line.level == level) lines.push_back(line.text);
    return lines;
  }

  // Rewards in the order they were paid. It grows through a test, so loops clear it between
  // rounds.
  std::vector<std::string> paid;
};

TEST_F(ReklamScriptTest, StartsOnceAndLivesOnWithItsStateThroughSceneLoads) {
  EXPECT_THAT(LinesAt(LogLevel::Info),
              ElementsAre("Creating banner view", "Loading banner ad.", "Loading the rewarded ad.",
                          "Loading the interstitial ad."));
  EXPECT_TRUE(ads().initialized());
  EXPECT_TRUE(ads().audience().childDirected);
  EXPECT_EQ(ads().audience().maxRating, engine::ContentRating::General);
  EXPECT_EQ(ads().lastBannerUnit(), game::build_settings::kBannerAdUnit);
  EXPECT_EQ(ads().pendingUnit(AdFormat::Rewarded), game::build_settings::kRewardedAdUnit);
  EXPECT_EQ(ads().pendingUnit(AdFormat::Interstitial), game::build_settings::kInterstitialAdUnit);

  ReklamScript* first = ReklamScript::Instance;
  // Values a new component would not be expected to hold, so a copy from a later scene taking over
  // would show up below.
  first->reklamSirasi = 3;
  first->isFreeMoney = true;
  for (const char* next : {"Race", "Menu"}) {
    scene().RequestLoad(next);
    // Gives the requested load time to happen and the new scene's own advert object time to remove
    // itself.
    Step(2);
  }
  EXPECT_EQ(ReklamScript::Instance, first);
  EXPECT_EQ(reklam().reklamSirasi, 3);
  EXPECT_TRUE(reklam().isFreeMoney);
  int objects = 0;
  // Looks at the root objects by name, so a copy left behind would raise the count to 2 even if
  // Instance still pointed to the first.
  for (const engine::GameObject* root : scene().Roots()) objects += root->name() == "ReklamScript" ? 1 : 0;
  EXPECT_EQ(objects, 1) << "each load's copy removes itself";
  EXPECT_THAT(LinesAt(LogLevel::Info), IsEmpty()) << "the copies never start";
  // Still the single load from start-up: a copy that had started would have made this 2.
  EXPECT_EQ(ads().pendingLoads(AdFormat::Rewarded), 1);
  EXPECT_EQ(ads().bannerLoads(), 1);
}

// The results screen counts its exits in reklamSirasi; only an interstitial really shown resets it.
struct CadenceCase {
  const char* name;
  // A plain function pointer, which the lambdas in the case list convert to because they capture
  // nothing.
  void (*setUp)(ReklamScriptTest&);
  // The state setUp has to leave behind, and also the state expected after a show that is turned
  // down.
  AdState stateBefore;
  bool shows;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of its
// type. Failures then print the case name instead of the struct's raw bytes.
void PrintTo(const CadenceCase& c, std::ostream* os) {
  *os << c.name;
}

class InterstitialCadenceTest : public ReklamScriptTest, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(InterstitialCadenceTest, TheCounterIsResetOnlyByAnInterstitialReallyShown) {
  const CadenceCase& c = GetParam();
  c.setUp(*this);
  EXPECT_EQ(reklam().interstitialState(), c.stateBefore);
  // Drops the start-up lines and those setUp caused, so the exact matches below see the show
  // alone.
  engine::Log::ClearCaptured();
  // Any value but 0 will do: a reset then reads 0 and an untouched counter still reads 2.
  reklam().reklamSirasi = 2;

  reklam().ShowInterstitialAd();
  EXPECT_EQ(reklam().reklamSirasi, c.shows ? 0 : 2);
  if (c.shows) {
    EXPECT_THAT(LinesAt(LogLevel::Info), ElementsAre("Showing interstitial ad."));
    EXPECT_EQ(reklam().interstitialState(), AdState::Showing);
    EXPECT_EQ(ads().showing(), AdFormat::Interstitial);
    return;
  }
  EXPECT_THAT(LinesAt(LogLevel::Error), ElementsAre("Interstitial ad is not ready yet."));
  EXPECT_EQ(reklam().interstitialState(), c.stateBefore) << "a held advert stays held";
  // In StillLoading the start-up load is still unanswered, hence 1. After a refusal, or with an
  // advert held, the count is 0, and a show that is turned down must not raise it.
  EXPECT_EQ(ads().pendingLoads(AdFormat::Interstitial), c.stateBefore == AdState::Loading ? 1 : 0)
      << "and nothing new is loaded";
}

INSTANTIATE_TEST_SUITE_P(
    Interstitial, InterstitialCadenceTest,
    ::testing::Values(CadenceCase{"StillLoading", [](ReklamScriptTest&) {}, AdState::Loading, false},
                      CadenceCase{
                          "FailedToLoad",
                          [](ReklamScriptTest& t) { t.Refuse(AdFormat::Interstitial, AdError{"no fill"}); },
                          AdState::Empty, false},
                      CadenceCase{"HeldButNotShowable",
                                  [](ReklamScriptTest& t) {
                                    t.Fill(AdFormat::Interstitial);
                                    // The component holds the advert while the network says it
                                    // cannot be shown, so the Ready state alone must not be enough
                                    // to reset the counter.
                                    t.ads().SetShowable(AdFormat::Interstitial, false);
                                  },
                                  AdState::Ready, false},
                      CadenceCase{"Ready", [](ReklamScriptTest& t) { t.Fill(AdFormat::Interstitial); },
                                  AdState::Ready, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every line the network's answers and events bring, with the error or response text right after
// its prefix; a full-screen advert that ends is followed by the next load.
struct LogCase {
  const char* name;
  // Brings the component to the starting point; its lines are thrown away, and those of act are
  // compared.
  void (*prepare)(ReklamScriptTest&);
  void (*act)(ReklamScriptTest&);
  std::vector<engine::LogLine> lines;
};

void PrintTo(const LogCase& c, std::ostream* os) {
  *os << c.name;
}

class ReklamScriptLogTest : public ReklamScriptTest, public ::testing::WithParamInterface<LogCase> {};

TEST_P(ReklamScriptLogTest, WritesTheLineOfEachAnswerAndEvent) {
  const LogCase& c = GetParam();
  c.prepare(*this);
  engine::Log::ClearCaptured();
  c.act(*this);
  // The refusing actions only queue the network's answer, and this frame hands it over.
  Step();
  // Level and text are joined into one string, so a line with the right words at the wrong level
  // fails too, and a mismatch prints readably. The order of the lines counts.
  std::vector<std::string> got, expected;
  for (const engine::LogLine& line : engine::Log::TakeCaptured())
    got.push_back((line.level == LogLevel::Error ? "error: " : "info: ") + line.text);
  for (const engine::LogLine& line : c.lines)
    expected.push_back((line.level == LogLevel::Error ? "error: " : "info: ") + line.text);
  EXPECT_THAT(got, ElementsAreArray(expected));
}

void Nothing(ReklamScriptTest&) {}
template <AdFormat kFormat>
void FillIt(ReklamScriptTest& t) {
  t.Fill(kFormat, "response 7");
}
template <AdFormat kFormat>
void RefuseWithError(ReklamScriptTest& t) {
  // Goes to the network directly and leaves the result unchecked: if no load were waiting, the
  // expected line would be missing and the case would fail.
  t.ads().RefuseNext(kFormat, AdError{"code 3: no fill"});
}
template <AdFormat kFormat>
void RefuseWithoutError(ReklamScriptTest& t) {
  t.ads().RefuseNext(kFormat, std::nullopt);
}
template <AdFormat kFormat>
void FillAndBreakItsOpening(ReklamScriptTest& t) {
  t.Fill(kFormat);
  // This arms the failure but shows nothing. It strikes when the case's action opens the advert,
  // so the error line falls inside the measured part.
  t.ads().FailNextOpen(kFormat, AdError{"activity gone"});
}
void FillAndShowInterstitial(ReklamScriptTest& t) {
  t.Fill(AdFormat::Interstitial);
  t.reklam().ShowInterstitialAd();
}
void FillAndShowRewarded(ReklamScriptTest& t) {
  t.Fill(AdFormat::Rewarded);
  t.reklam().ShowRewardedAd();
}
void Close(ReklamScriptTest& t) {
  t.ads().Close();
}
void ShowInterstitial(ReklamScriptTest& t) {
  t.reklam().ShowInterstitialAd();
}
void ShowRewarded(ReklamScriptTest& t) {
  t.reklam().ShowRewardedAd();
}

constexpr auto kInterstitial = AdFormat::Interstitial;
constexpr auto kRewarded = AdFormat::Rewarded;
const engine::LogLine kLoadingInterstitial{LogLevel::Info, "Loading the interstitial ad."};
const engine::LogLine kLoadingRewarded{LogLevel::Info, "Loading the rewarded ad."};

// The formats differ when opening fails: an interstitial writes its "Showing" line before the
// error, while a rewarded advert writes the error alone. A refusal without an error leaves the
// text after the prefix empty, with the trailing space kept.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReklamScriptLogTest,
    ::testing::Values(
        LogCase{"InterstitialLoaded",
                Nothing,
                FillIt<kInterstitial>,
                {{LogLevel::Info, "Interstitial ad loaded with response : response 7"}}},
        LogCase{"InterstitialLoadError",
                Nothing,
                RefuseWithError<kInterstitial>,
                {{LogLevel::Error, "interstitial ad failed to load an ad with error : code 3: no fill"}}},
        LogCase{"InterstitialNoAdvertNoError",
                Nothing,
                RefuseWithoutError<kInterstitial>,
                {{LogLevel::Error, "interstitial ad failed to load an ad with error : "}}},
        LogCase{"InterstitialClosed",
                FillAndShowInterstitial,
                Close,
                {{LogLevel::Info, "Interstitial Ad full screen content closed."}, kLoadingInterstitial}},
        LogCase{"InterstitialFailedToOpen",
                FillAndBreakItsOpening<kInterstitial>,
                ShowInterstitial,
                {{LogLevel::Info, "Showing interstitial ad."},
                 {LogLevel::Error,
                  "Interstitial ad failed to open full screen content with error : activity gone"},
                 kLoadingInterstitial}},
        LogCase{"RewardedLoaded",
                Nothing,
                FillIt<kRewarded>,
                {{LogLevel::Info, "Rewarded ad loaded with response : response 7"}}},
        LogCase{"RewardedLoadError",
                Nothing,
                RefuseWithError<kRewarded>,
                {{LogLevel::Error, "Rewarded ad failed to load an ad with error : code 3: no fill"}}},
        LogCase{"RewardedNoAdvertNoError",
                Nothing,
                RefuseWithoutError<kRewarded>,
                {{LogLevel::Error, "Rewarded ad failed to load an ad with error : "}}},
        LogCase{"RewardedClosed",
                FillAndShowRewarded,
                Close,
                {{LogLevel::Info, "Rewarded Ad full screen content closed."}, kLoadingRewarded}},
        LogCase{
            "RewardedFailedToOpen",
            FillAndBreakItsOpening<kRewarded>,
            ShowRewarded,
            {{LogLevel::Error, "Rewarded ad failed to open full screen content with error : activity gone"},
             kLoadingRewarded}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReklamScriptTest, ARewardedAdvertAskedForWhileTheLastOneReloadsClearsTheFlagAndPaysNothing) {
  RegisterPayouts();
  Fill(AdFormat::Rewarded);
  reklam().ShowRewardedAd();
  ads().Earn();
  // Closing starts the next load, which stays unanswered here, so the second request finds the
  // state Loading.
  ads().Close();
  Step();
  ASSERT_EQ(reklam().rewardedState(), AdState::Loading);
  paid.clear();

  SetFlags({.freeMoney = true});
  reklam().ShowRewardedAd();
  // Checked before any Step: the request that cannot be met drops its flag at once, so a later
  // advert cannot pay for it.
  EXPECT_EQ(flags(), Flags{});
  ads().Earn();
  Step();
  EXPECT_THAT(paid, IsEmpty());
  // The one showing is the first advert; the second request must not have added another.
  EXPECT_EQ(ads().shownCount(AdFormat::Rewarded), 1);
}

TEST_F(ReklamScriptTest, AfterAFailedFirstLoadNoRewardedAdvertIsOfferedForTheRestOfTheRun) {
  RegisterPayouts();
  Refuse(AdFormat::Rewarded, AdError{"no fill"});
  // Goes through the three flags in turn, because a request from any of the paying screens has to
  // be turned down and its flag cleared.
  for (Flags asked : {Flags{.ikiKat = true}, Flags{.freeMoney = true}, Flags{.freeAbility = true}}) {
    SetFlags(asked);
    EXPECT_FALSE(reklam().VideoReklamVarMi());
    reklam().ShowRewardedAd();
    EXPECT_EQ(flags(), Flags{});
    scene().RequestLoad("Race");
    // Half a second of game time after a scene change, in which a retry on a timer of that length
    // or on scene load would show up.
    Step(30);
  }
  EXPECT_EQ(reklam().rewardedState(), AdState::Empty);
  EXPECT_EQ(ads().pendingLoads(AdFormat::Rewarded), 0) << "nothing loads it again";
  EXPECT_EQ(ads().shownCount(AdFormat::Rewarded), 0);
  EXPECT_THAT(paid, IsEmpty());
}

TEST_F(ReklamScriptTest, APayoutGoesToTheFirstFlagInPriorityAndClearsOnlyThatFlag) {
  struct Case {
    Flags before;
    std::vector<std::string> paid;
    Flags after;
  };
  // The flags stand in the order double reward, free money, free ability, which is also the
  // priority. In the third row free money is not asked for, so the double reward is paid and free
  // ability stays raised.
  const Case cases[] = {
      {{true, true, true}, {"iki kat"}, {false, true, true}},
      {{false, true, true}, {"free money"}, {false, false, true}},
      {{true, false, true}, {"iki kat"}, {false, false, true}},
      {{false, false, true}, {"free ability"}, {false, false, false}},
      {{false, false, false}, {}, {false, false, false}},
  };
  RegisterPayouts();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.paid));
    Fill(AdFormat::Rewarded);
    SetFlags(c.before);
    reklam().ShowRewardedAd();
    ads().Earn();
    Step();
    EXPECT_EQ(paid, c.paid);
    // Read while the advert is still open, so that what closing does to the flags stays out of
    // this result.
    EXPECT_EQ(flags(), c.after);
    paid.clear();
    // Ends the advert so that the next one loads; without it the next round's Fill would find no
    // load to answer.
    ads().Close();
    Step();
  }
}

// The garage asks, the advert ends unpaid, then the upgrade panel asks: the money must not be paid.
TEST_F(ReklamScriptTest, AnAdvertEndingWithoutPayingTakesItsStaleFlagsWithIt) {
  struct Case {
    const char* name;
    bool opens;
  };
  RegisterPayouts();
  for (const Case c : {Case{"closed early", true}, Case{"failed to open", false}}) {
    SCOPED_TRACE(c.name);
    Fill(AdFormat::Rewarded);
    // The advert is held but its opening fails, so it ends without ever having been on screen.
    if (!c.opens) ads().FailNextOpen(AdFormat::Rewarded, AdError{"activity gone"});
    SetFlags({.freeMoney = true});
    reklam().ShowRewardedAd();
    ads().Close();
    Step();
    EXPECT_EQ(flags(), Flags{});

    Fill(AdFormat::Rewarded);
    SetFlags({.freeAbility = true});
    reklam().ShowRewardedAd();
    ads().Earn();
    // Earning and closing both come before the Step, so a close right behind the reward must not
    // take the payout away.
    ads().Close();
    Step();
    // Free money comes before free ability, so a flag left over from the first advert would have
    // been paid here instead.
    EXPECT_THAT(paid, ElementsAre("free ability"));
    paid.clear();
  }
}

TEST_F(ReklamScriptTest, APayoutWhoseScreenIsGoneIsDroppedWithOneLine) {
  RegisterPayouts();
  reklam().ClearPayout(Reward::IkiKat);  // the results screen went with its scene
  Fill(AdFormat::Rewarded);
  // Free ability is raised too and its payout is registered. A dropped reward must not fall
  // through to it, so its flag is still up at the end while the double reward's flag is used up.
  SetFlags({.ikiKat = true, .freeAbility = true});
  reklam().ShowRewardedAd();
  engine::Log::ClearCaptured();
  ads().Earn();
  Step();
  EXPECT_THAT(LinesAt(LogLevel::Info),
              ElementsAre("Rewarded ad reward dropped: the screen that pays the double reward is gone."));
  EXPECT_THAT(paid, IsEmpty());
  EXPECT_EQ(flags(), Flags{.freeAbility = true});
}

// A screen's hold on its payout clears it when the screen goes, and a screen that never held it (a
// second instance destroyed at creation) takes nothing from the one that does.
TEST_F(ReklamScriptTest, APayoutIsClearedByTheScreenThatRegisteredItAndNoOther) {
  // Held by pointer so the test decides when the screen's hold on its payout ends.
  auto live = std::make_unique<RewardPayout>();
  live->Register(Reward::FreeMoney, [this] { paid.push_back("free money"); });
  std::make_unique<RewardPayout>().reset();  // the duplicate that never registered
  Fill(AdFormat::Rewarded);
  SetFlags({.freeMoney = true});
  reklam().ShowRewardedAd();
  ads().Earn();
  Step();
  EXPECT_THAT(paid, ElementsAre("free money"));

  live.reset();
  SetFlags({.freeMoney = true});
  reklam().ShowRewardedAd();
  engine::Log::ClearCaptured();
  ads().Earn();
  Step();
  EXPECT_THAT(paid, ElementsAre("free money")) << "the screen went, and its payout with it";
}

TEST_F(ReklamScriptTest, EveryRewardIsGrantedExactlyOnce) {
  // A screen that goes away as it is paid, clearing its payout from inside it.
  reklam().SetPayout(Reward::FreeMoney, [this] {
    paid.push_back("free money");
    reklam().ClearPayout(Reward::FreeMoney);
  });
  Fill(AdFormat::Rewarded);
  SetFlags({.freeMoney = true});
  reklam().ShowRewardedAd();
  ads().Earn();
  // One advert reports its reward twice while open and once more after closing, and the list must
  // still hold a single entry.
  ads().Earn();
  ads().Close();
  Step();
  ads().Earn();
  // Answers the load that closing started, so a payout carried over to the next advert would be
  // noticed.
  Fill(AdFormat::Rewarded);
  Step();
  EXPECT_THAT(paid, ElementsAre("free money"));
}

TEST_F(ReklamScriptTest, ALoadAnsweredAfterTheComponentIsGoneIsIgnored) {
  // The start-up loads stay with the network after the component is destroyed, so their answers
  // arrive with nobody left to receive them.
  scene().Destroy(reklam().gameObject());
  Step();
  ASSERT_EQ(ReklamScript::Instance, nullptr);
  engine::Log::ClearCaptured();
  Fill(AdFormat::Rewarded);
  Refuse(AdFormat::Interstitial, AdError{"late"});
  // Looks at the capture unfiltered, so neither an info line from the fill nor an error line from
  // the refusal may appear.
  EXPECT_THAT(engine::Log::Captured(), IsEmpty());
}

TEST_F(ReklamScriptTest, TheBannerIsRequestedIntoOneViewAndDestroyedOnlyWhenThereIsOne) {
  EXPECT_TRUE(ads().bannerShown());
  engine::Log::ClearCaptured();
  // The view from start-up is used again: no "Creating banner view" line, still one view, and a
  // second load on top of the first.
  reklam().RequestBanner();
  EXPECT_THAT(LinesAt(LogLevel::Info), ElementsAre("Loading banner ad."));
  EXPECT_EQ(ads().bannerViews(), 1);
  EXPECT_EQ(ads().bannerLoads(), 2);

  reklam().DestroyBannerAd();
  // The second call finds no view and must write nothing, which is why a single line is expected
  // below.
  reklam().DestroyBannerAd();
  EXPECT_THAT(LinesAt(LogLevel::Info), ElementsAre("Destroying banner ad."));
  EXPECT_EQ(ads().bannerViews(), 0);
  EXPECT_FALSE(ads().bannerShown());

  // With the view gone, a request has to create one again before loading, as at start-up.
  reklam().RequestBanner();
  EXPECT_THAT(LinesAt(LogLevel::Info), ElementsAre("Creating banner view", "Loading banner ad."));
  EXPECT_TRUE(ads().bannerShown());
  EXPECT_EQ(ads().lastBannerUnit(), game::build_settings::kBannerAdUnit);
}

}  // namespace
}  // namespace game
