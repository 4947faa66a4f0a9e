/*
 * Exercises the local ad network, which draws its own adverts and banner in the scene instead of
 * fetching them. A test loads an advert, shows it, lets time pass or presses its close button, and
 * then compares the journal's lines with the events expected in that order. Loads are answered on
 * a later step, so the fixture steps between asking and using the advert. The rules under test are
 * when a reward is paid, what the mode refuses, how adverts sit over the game, and what lasts
 * through a scene load.
 */
#include "platform/ads/local_ad_network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/advert_journal.h"
#include "platform/ads/interstitial_advert.h"
#include "platform/ads/rewarded_advert.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "support/headless_fixture.h"
#include "support/touch_targets.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Pairs the local network with a journal, so that a test can drive adverts as a player would and
// read back what they reported.
class LocalAdNetworkTest : public testing_support::HeadlessTest {
 protected:
  LocalAdNetworkTest() : HeadlessTest(std::make_unique<LocalAdNetwork>()) {}

  // The cast to a reference throws if the runtime holds another kind of network, so a wrong setup
  // stops the test at once.
  LocalAdNetwork& ads() { return dynamic_cast<LocalAdNetwork&>(runtime().ads()); }

  template <class Advert>
  std::unique_ptr<Advert> Loaded(const std::string& name, std::optional<AdError>* error = nullptr) {
    std::unique_ptr<Advert> advert;
    // The network's callback writes into `advert` and `error` by reference, and both must still be
    // alive when the step below delivers the answer.
    testing::Request(ads(), advert, error);
    Step();
    // A refused load leaves no advert to watch, and the caller gets null.
    if (advert) journal.Watch(*advert, name);
    return advert;
  }

  // A finger on the object's widget, as the player would press it.
  void Tap(const char* path) {
    const GameObject* object = scene().FindPath(path);
    // In a helper, ASSERT ends just the helper: a wrong path is recorded as a failure and the
    // calling test carries on.
    ASSERT_NE(object, nullptr) << path;
    const glm::vec2 at = *UiSystem::CenterOf(*object);
    // Press and release are both queued before a single step, which handles them together as one
    // quick tap.
    runtime().input().PointerDown(0, at);
    runtime().input().PointerUp(0, at);
    Step();
  }

  std::string Text(const char* path) { return scene().FindPath(path)->GetComponent<Label>()->text(); }
  // The text doubles as the reward notice, so it is compared as words and not as a number.
  std::string Countdown() { return Text("Advert/Countdown"); }

  testing::AdvertJournal journal;
};

TEST_F(LocalAdNetworkTest, TheModeDecidesWhatLoadsAndShowsBring) {
  struct Case {
    LocalAdMode mode;
    const char* loadError;  // null: the load brings an advert
    const char* openError;  // null: the advert opens
    bool banner;
  };
  // FailOpen is the odd one out: its load succeeds and its banner fills, and the refusal comes at
  // Show. NoFill and FailLoad refuse both the advert and the banner, with different errors.
  const Case cases[] = {
      {LocalAdMode::Fill, nullptr, nullptr, true},
      {LocalAdMode::NoFill, "no fill", nullptr, false},
      {LocalAdMode::FailLoad, "network error", nullptr, false},
      {LocalAdMode::FailOpen, nullptr, "set to fail to open", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(LocalAdNetwork::ModeName(c.mode));
    // Each mode's name must parse back to the same mode.
    EXPECT_EQ(LocalAdNetwork::ParseMode(LocalAdNetwork::ModeName(c.mode)), c.mode);
    ads().SetMode(c.mode);
    // The journal is shared by the four passes, so the lines of the pass before are dropped.
    journal.lines.clear();
    std::optional<AdError> error;
    auto advert = Loaded<InterstitialAdvert>("advert", &error);
    auto banner = ads().CreateBanner("banner-unit");
    banner->Load();
    EXPECT_EQ(ads().bannerShown(), c.banner);
    EXPECT_EQ(scene().Find("AdBanner") != nullptr, c.banner);

    if (c.loadError) {
      EXPECT_EQ(advert, nullptr);
      ASSERT_TRUE(error);
      EXPECT_THAT(error->text, HasSubstr(c.loadError));
      // With no advert there is nothing to show, so the rest of the pass is for the modes that
      // load one.
      continue;
    }
    ASSERT_NE(advert, nullptr);
    EXPECT_THAT(advert->responseText(), HasSubstr("local ad network"));
    advert->Show();
    EXPECT_EQ(ads().showing().has_value(), c.openError == nullptr);
    // The game's sound pauses while an advert is up, and must not stay paused by one that failed
    // to open.
    EXPECT_EQ(runtime().audio().paused(), c.openError == nullptr);
    // Also called when the advert failed to open. The journal must then hold the failure alone,
    // with no closing after it.
    ads().Close();
    Step();
    if (c.openError)
      EXPECT_THAT(journal.lines, ElementsAre(HasSubstr(c.openError)));
    else
      EXPECT_THAT(journal.lines, ElementsAre("advert closed"));
  }
  EXPECT_EQ(LocalAdNetwork::ParseMode("sometimes"), std::nullopt);
}

// A phone held sideways: its close button is one a thumb can hit.
TEST_F(LocalAdNetworkTest, AnAdvertsCloseButtonIsThumbSizedOnAPhone) {
  auto advert = Loaded<InterstitialAdvert>("advert");
  ASSERT_NE(advert, nullptr);
  advert->Show();
  Step();
  // The size changes after the advert is up, so its layout has to adapt to the phone.
  runtime().ui().SetScreenSize(844, 390);
  int checked = 0;
  EXPECT_THAT(testing_support::TouchTargetFaults(scene(), runtime().ui(), checked), IsEmpty());
  // Exactly one button counts as pressable: the advert's own.
  EXPECT_EQ(checked, 1);
}

TEST_F(LocalAdNetworkTest, ARewardedAdvertPaysOnlyWhenWatchedToTheEndOfItsCountdown) {
  auto early = Loaded<RewardedAdvert>("early");
  ASSERT_NE(early, nullptr);
  early->Show(journal.Earned("early"));
  // Half a second is left, and the countdown rounds up, so it reads "1" and not "0".
  StepSeconds(LocalAdNetwork::kCountdownSeconds - 0.5f);
  EXPECT_EQ(Countdown(), "1");
  EXPECT_EQ(Text("Advert/Message"), "Watch to the end to earn your reward");
  Tap("Advert/Close");
  EXPECT_THAT(journal.lines, ElementsAre("early closed")) << "closing early pays nothing";

  auto watched = Loaded<RewardedAdvert>("watched");
  ASSERT_NE(watched, nullptr);
  watched->Show(journal.Earned("watched"));
  // A tenth of a second past the end, so rounding in the sum of the steps cannot leave the
  // countdown just short.
  StepSeconds(LocalAdNetwork::kCountdownSeconds + 0.1f);
  // The reward is paid when the countdown ends, while the advert is still open, and not at the
  // closing.
  EXPECT_THAT(journal.lines, ElementsAre("early closed", "watched earned"));
  EXPECT_EQ(Countdown(), "Reward earned");
  EXPECT_EQ(Text("Advert/Message"), "") << "the ask to watch to the end gives way to the reward";
  EXPECT_EQ(ads().showing(), AdFormat::Rewarded) << "the player closes it";
  Tap("Advert/Close");
  EXPECT_THAT(journal.lines, ElementsAre("early closed", "watched earned", "watched closed"));
  EXPECT_EQ(ads().showing(), std::nullopt);
  Step();
  // The advert's object is gone from the scene too, not merely reported as no longer showing.
  EXPECT_EQ(scene().FindPath("Advert"), nullptr);
}

// A stray Enter must not forfeit a reward: the keys' focus reaches a rewarded advert's close button
// only once the reward is earned, an interstitial's at once.
TEST_F(LocalAdNetworkTest, TheKeysReachARewardedAdvertsCloseOnlyOnceItsRewardIsEarned) {
  auto rewarded = Loaded<RewardedAdvert>("rewarded");
  ASSERT_NE(rewarded, nullptr);
  rewarded->Show(journal.Earned("rewarded"));
  Step();
  FocusNavigator& focus = runtime().ui().focus();
  // Turns the keys' focus on, as for a keyboard player. It then finds nothing to rest on, because
  // the close button is out of its reach until the reward is earned.
  focus.Show();
  EXPECT_EQ(focus.focused(), nullptr);
  focus.Confirm();
  Step();
  EXPECT_EQ(ads().showing(), AdFormat::Rewarded) << "Enter closed nothing";
  StepSeconds(LocalAdNetwork::kCountdownSeconds + 0.1f);
  // No key was pressed in between: the focus settles on the close button by itself once the button
  // can be reached.
  ASSERT_NE(focus.focused(), nullptr);
  EXPECT_EQ(focus.focused()->gameObject().name(), "Close");
  focus.Confirm();
  Step();
  EXPECT_THAT(journal.lines, ElementsAre("rewarded earned", "rewarded closed"));

  // The focus is still on from before, so the interstitial's button takes it after a single step
  // with no countdown to wait for.
  auto interstitial = Loaded<InterstitialAdvert>("interstitial");
  ASSERT_NE(interstitial, nullptr);
  interstitial->Show();
  Step();
  ASSERT_NE(focus.focused(), nullptr);
  EXPECT_EQ(focus.focused()->gameObject().name(), "Close");
}

TEST_F(LocalAdNetworkTest, TheAdvertCoversTheGameAndOutlivesASceneLoad) {
  int pressed = 0;
  scene().RegisterScene("Screen", [&] {
    GameObject& canvas = scene().CreateObject("Menu");
    // A high sort order, so the advert has to lie above even a canvas that the game puts far to
    // the front.
    canvas.AddComponent<Canvas>().sortOrder = 1000;
    GameObject& button = scene().CreateObject("Everywhere", &canvas.transform());
    // Counts through a reference to the test's own variable, so the count carries on when the
    // scene is built a second time.
    button.AddComponent<Button>().onClick = [&] { ++pressed; };
  });
  scene().LoadNow("Screen");
  auto advert = Loaded<InterstitialAdvert>("advert");
  ASSERT_NE(advert, nullptr);
  advert->Show();
  // Aims at the game's button, but the advert lies over that point and takes the touch.
  Tap("Menu/Everywhere");
  EXPECT_EQ(pressed, 0) << "the game beneath the advert cannot be pressed";

  // The load happens during the next step and replaces the menu's objects, while the advert has to
  // stay.
  scene().RequestLoad("Screen");
  Step();
  ASSERT_NE(scene().FindPath("Advert"), nullptr);
  EXPECT_EQ(ads().showing(), AdFormat::Interstitial);
  StepSeconds(1);
  EXPECT_EQ(Countdown(), "4") << "the countdown carries on through the load";

  Tap("Advert/Close");
  // With the advert closed the same touch gets through, which shows that the button worked and had
  // been covered before.
  Tap("Menu/Everywhere");
  EXPECT_EQ(pressed, 1);
  EXPECT_THAT(journal.lines, ElementsAre("advert closed"));
}

TEST_F(LocalAdNetworkTest, TheBannerIsAStripAtTheTopUntilItsViewIsDestroyed) {
  auto banner = ads().CreateBanner("banner-unit");
  EXPECT_EQ(scene().Find("AdBanner"), nullptr) << "empty until a load fills it";
  // Loads twice on purpose: the second load must reuse the strip that the first one made.
  banner->Load();
  banner->Load();
  ASSERT_NE(scene().FindPath("AdBanner/Strip"), nullptr);
  const Rect strip = RectTransform::ScreenRectOf(*scene().FindPath("AdBanner/Strip"));
  EXPECT_EQ(strip.y, 0);
  // 960 is the middle of a screen 1920 wide, so the strip is centred.
  EXPECT_NEAR(strip.center().x, 960, 1e-3);
  // Find would return a single banner even if there were two, so the scene's roots are counted.
  int strips = 0;
  for (const GameObject* root : scene().Roots()) strips += root->name() == "AdBanner" ? 1 : 0;
  EXPECT_EQ(strips, 1) << "a second load fills the same strip";

  scene().RegisterScene("Elsewhere", [] {});
  scene().RequestLoad("Elsewhere");
  Step();
  EXPECT_TRUE(ads().bannerShown()) << "the banner outlives a scene load";

  // Giving up the view is what takes the banner down; the step after it lets the object leave the
  // scene.
  banner.reset();
  Step();
  EXPECT_EQ(scene().Find("AdBanner"), nullptr);
  EXPECT_FALSE(ads().bannerShown());
}

}  // namespace
}  // namespace engine
