#include <gtest/gtest.h>

#include "menu/mod_ekran.h"
#include "platform/ads/scripted_ad_network.h"
#include "platform/core/time.h"
#include "services/reklam_script.h"
#include "services/settings_keys.h"
#include "support/race_fixture.h"

namespace game {
namespace {

class RaceAdvertHoldTest : public testing_support::RaceTest {
 protected:
  engine::ScriptedAdNetwork& ads() { return dynamic_cast<engine::ScriptedAdNetwork&>(runtime().ads()); }
};

// As on a phone, a full-screen advert pauses the game beneath it: a career run shown an interstitial
// loses no countdown time, flies no road and runs no game clock until the advert closes.
TEST_F(RaceAdvertHoldTest, NothingOfTheRunAdvancesWhileAFullScreenAdvertCoversIt) {
  StartRace([] {
    Write(kLevel.key, 1);
    ModEkran().GorevHesap();
    Write(kMod.key, 0);
  });
  ads().FillNext(engine::AdFormat::Interstitial);
  SetThrottle(1);
  StepSeconds(1);
  ReklamScript::Instance->ShowInterstitialAd();
  ASSERT_EQ(ads().showing(), engine::AdFormat::Interstitial);

  const float countdown = run().kalanTime;
  const float depth = run().zeroP->position().z;
  const float speed = craft().speed;
  const double clock = engine::Time::time();
  StepSeconds(6);
  EXPECT_EQ(run().kalanTime, countdown);
  EXPECT_EQ(run().zeroP->position().z, depth);
  EXPECT_EQ(craft().speed, speed);
  EXPECT_EQ(engine::Time::time(), clock);

  ads().Close();
  StepSeconds(1);
  EXPECT_FALSE(ads().showing().has_value());
  EXPECT_NEAR(run().kalanTime, countdown - 1, 0.05f) << "the run goes on once the advert closes";
  EXPECT_LT(run().zeroP->position().z, depth);
}

}  // namespace
}  // namespace game
