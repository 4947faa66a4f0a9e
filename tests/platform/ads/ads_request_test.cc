// The automation driver's "ads" request, against the local ad network it steers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/automation/automation_driver.h"
#include "platform/ads/advert_journal.h"
#include "platform/ads/local_ad_network.h"
#include "platform/ads/rewarded_advert.h"
#include "support/headless_fixture.h"

namespace engine {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Sends requests as the driver's text lines and checks both the JSON answer and what happens to
// the adverts.
class AdsRequestTest : public testing_support::HeadlessTest {
 protected:
  // The local network is handed to the base class, which makes it the one that runtime().ads()
  // returns and the driver steers.
  AdsRequestTest() : HeadlessTest(std::make_unique<LocalAdNetwork>()) {}

  json Ask(std::string_view line) { return json::parse(driver.Handle(line)); }

  // Takes an advert through loading, watching and showing, and gives it to the caller to own. Null
  // means that the network refused the load.
  std::unique_ptr<RewardedAdvert> ShowRewarded(const char* name) {
    std::unique_ptr<RewardedAdvert> advert;
    testing::Request(runtime().ads(), advert);
    // The answer to a load arrives during a step, so `advert` is still empty before this.
    Step();
    if (!advert) return nullptr;
    // The callbacks are set before Show, so an event raised while opening is written down too.
    journal.Watch(*advert, name);
    advert->Show(journal.Earned(name));
    return advert;
  }

  // The base class is built before these members, so the runtime already exists when the driver
  // takes it. The second argument is the length of a step, a sixtieth of a second.
  app::AutomationDriver driver{runtime(), 1.0f / 60};
  testing::AdvertJournal journal;
};

TEST_F(AdsRequestTest, AnswersWhatShowsAndWatchesOrClosesTheAdvert) {
  // Compares the whole answer, so a missing or an additional field fails as well.
  EXPECT_EQ(
      Ask(R"({"cmd":"ads"})"),
      json::parse(R"({"ok":true,"showing":"none","banner":false,"shown":{"interstitial":0,"rewarded":0}})"));
  auto banner = runtime().ads().CreateBanner("banner-unit");
  banner->Load();
  EXPECT_EQ(Ask(R"({"cmd":"ads"})")["showing"], "banner");

  auto watched = ShowRewarded("watched");
  ASSERT_NE(watched, nullptr);
  // A full-screen advert is named ahead of the banner, which is still there beneath it and is
  // named again once the advert is finished.
  EXPECT_EQ(Ask(R"({"cmd":"ads"})")["showing"], "rewarded");
  const json finished = Ask(R"({"cmd":"ads","finish":true})");
  EXPECT_EQ(finished["showing"], "banner");
  EXPECT_EQ(finished["banner"], true);
  EXPECT_EQ(finished["shown"]["rewarded"], 1);

  auto shut = ShowRewarded("shut");
  ASSERT_NE(shut, nullptr);
  // Adverts are counted when shown, so one that is closed early still raises the count to 2.
  EXPECT_EQ(Ask(R"({"cmd":"ads","close":true})")["shown"]["rewarded"], 2);
  Step();
  // Finishing brings the reward and then the closing, while closing brings no reward.
  EXPECT_THAT(journal.lines, ElementsAre("watched earned", "watched closed", "shut closed"));
}

TEST_F(AdsRequestTest, FillSetsWhatLaterLoadsBring) {
  EXPECT_EQ(Ask(R"({"cmd":"ads","fill":"fail-load"})")["ok"], true);
  EXPECT_EQ(dynamic_cast<LocalAdNetwork&>(runtime().ads()).mode(), LocalAdMode::FailLoad);
  // The refusal is seen in the load: no advert arrives, so ShowRewarded returns null before
  // showing anything.
  EXPECT_EQ(ShowRewarded("refused"), nullptr);
  EXPECT_EQ(Ask(R"({"cmd":"ads","fill":"fill"})")["ok"], true);
  EXPECT_NE(ShowRewarded("served"), nullptr);
}

// Covers wrong types, an unknown word, two orders that contradict each other, and orders given
// while no advert shows.
TEST_F(AdsRequestTest, BadValuesAreRefusedAndChangeNothing) {
  struct Case {
    const char* request;
    const char* error;
  };
  const Case cases[] = {
      {R"({"cmd":"ads","fill":"sometimes"})", "\"fill\" must be"},
      {R"({"cmd":"ads","fill":3})", "\"fill\" must be a string"},
      {R"({"cmd":"ads","finish":"yes"})", "\"finish\" must be true or false"},
      {R"({"cmd":"ads","close":1})", "\"close\" must be true or false"},
      {R"({"cmd":"ads","finish":true,"close":true})", "not both"},
      {R"({"cmd":"ads","finish":true})", "no full-screen advert is showing"},
      {R"({"cmd":"ads","fill":"none","close":true})", "no full-screen advert is showing"},
  };
  for (const Case& c : cases) {
    const json answer = Ask(c.request);
    EXPECT_EQ(answer["ok"], false) << c.request;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(c.error)) << c.request;
  }
  // One case pairs a valid "fill" of "none" with a "close" that cannot be carried out. The mode is
  // still Fill afterwards, so a request has to be checked as a whole before any of it is applied.
  EXPECT_EQ(dynamic_cast<LocalAdNetwork&>(runtime().ads()).mode(), LocalAdMode::Fill);
}

// The tests' own scripted network can be asked what shows, but only the local one is steered.
class ScriptedAdsRequestTest : public testing_support::HeadlessTest {};

// Asking works on whichever network the runtime has, but "fill" needs the local one and is
// answered with an error here.
TEST_F(ScriptedAdsRequestTest, OnlyTheLocalNetworkIsSteered) {
  app::AutomationDriver driver{runtime(), 1.0f / 60};
  EXPECT_EQ(json::parse(driver.Handle(R"({"cmd":"ads"})"))["showing"], "none");
  const json answer = json::parse(driver.Handle(R"({"cmd":"ads","fill":"none"})"));
  EXPECT_EQ(answer["ok"], false);
  EXPECT_THAT(answer.value("error", ""), HasSubstr("local ad network"));
}

}  // namespace
}  // namespace engine
