// The garage and its upgrade panels in the real menu scene: stepping through the aircraft, buying
// them, the free money, Play, and the levels sold beside them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "menu/abilities.h"
#include "menu/car_menu.h"
#include "menu/eski_ability.h"
#include "menu/flight_figures_panel.h"
#include "menu/purchase_burst.h"
#include "menu/refusal_note.h"
#include "platform/ads/scripted_ad_network.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "run/flight_figures.h"
#include "services/reklam_script.h"
#include "services/settings_keys.h"
#include "support/menu_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kGarage = "MenuCanvas/arabaEkran";

// Tests call OpenGarage before anything else: it sets both pointers, and until then they are null.
// A second call in the same test reads them again, because the menu is entered anew, while what
// was saved stays unless prepare writes over it.
class GarageTest : public testing_support::MenuTest {
 protected:
  // The menu entered from a run opens on the garage, as a player meets it after a run.
  void OpenGarage(const std::function<void()>& prepare = {}) {
    // The saved values a test needs go in through prepare, so that they are there when the garage
    // first reads them. Written after this call, they would miss the choice of aircraft and the
    // first labels.
    EnterMenu(true, prepare);
    garage = CarMenu::Instance;
    panel = Abilities::Instance;
    ASSERT_NE(garage, nullptr);
    ASSERT_NE(panel, nullptr);
    // Entering the menu may leave cues of its own. They are dropped here so that the exact cue
    // lists in the tests hold only what the test's own presses played.
    TakeCues();
  }
  std::string Text(const std::string& path) {
    const engine::GameObject* object = scene().FindPath(std::string(kGarage) + "/" + path);
    // A wrong path is recorded as a failure and reads as an empty string, so the test goes on to
    // its other checks instead of dereferencing null. EXPECT is used because ASSERT cannot return
    // from a function that yields a value.
    EXPECT_NE(object, nullptr) << path;
    const auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
    return label ? label->text() : "";
  }
  bool GarageShows(const std::string& path) { return Shown(std::string(kGarage) + "/" + path); }
  int ShownCar() {
    // Gives -1 when no aircraft is active, its index when exactly one is, and 99 when several are.
    // With 1 and 3 both active, shown becomes 1 and then 99, which equals no real index, so an
    // aircraft left on beside the right one fails the comparison.
    int shown = -1;
    for (int i = 0; i < kAircraftCount; ++i)
      if (garage->cars[i]->activeSelf()) shown = shown < 0 ? i : 99;
    return shown;
  }
  std::vector<std::string> Fired(engine::Animator* animator) {
    // Reading also empties the list, so each call reports only the triggers fired since the one
    // before. The copy has to be taken before the clear.
    std::vector<std::string> fired = animator->firedTriggers();
    animator->ClearFiredTriggers();
    return fired;
  }
  // The cast to a reference throws if the runtime carries some other ad network, so a wrong setup
  // ends the test here and not in a later call.
  engine::ScriptedAdNetwork& ads() { return dynamic_cast<engine::ScriptedAdNetwork&>(runtime().ads()); }
  // The rewarded advert the advertising component asked for at its start, ready to show.
  void FillRewardedAdvert() {
    ads().FillNext(engine::AdFormat::Rewarded);
    Step();
  }
  // Redraws the panel's offer until it is the one wanted.
  void Offer(int wanted) {
    // The offer is random, so it is drawn again until it fits, and not at all if it already does.
    // With four outcomes equally likely, 200 misses in a row have a chance of about 0.75 to the
    // power 200, near 1 in 10^25; the limit is there so that an offer that never comes fails the
    // test instead of hanging it.
    for (int i = 0; i < 200 && panel->offer() != wanted; ++i) panel->RandomFreeAbility();
    ASSERT_EQ(panel->offer(), wanted);
  }
  // At 60 frames a second this is 48 frames, three more than the 45 the lock lasts.
  void NextSeconds() { StepSeconds(0.8f); }  // past the upgrade panel's press lock

  CarMenu* garage = nullptr;
  Abilities* panel = nullptr;
};

TEST_F(GarageTest, AFreshDeviceShowsAircraftZeroUnlockedWithItsStartingLevels) {
  OpenGarage();
  EXPECT_EQ(ShownCar(), 0);
  EXPECT_EQ(CarMenu::hangiCar(), 0);
  EXPECT_FALSE(GarageShows("kilitImg"));
  EXPECT_FALSE(GarageShows("BuyCar"));
  EXPECT_FALSE(GarageShows("PreviousCar"));
  EXPECT_TRUE(GarageShows("NextCar"));
  EXPECT_EQ(Text("Money/moneyText"), "0");
  EXPECT_EQ(Text("Abilities/Rows/Engine/engineRateText"), "4/10");
  EXPECT_EQ(Text("Abilities/Rows/Brake/brakeRateText"), "3/10");
  EXPECT_EQ(Text("Abilities/Rows/Manevra/manevraRateText"), "4/10");
  // The prices in these tests follow 150 for each level above 2: engine and handling at 4 cost 2 *
  // 150 = 300, brakes at 3 cost 150.
  EXPECT_EQ(Text("Abilities/Rows/Engine/BuyEngine/buyEngineText"), "300");
  EXPECT_EQ(Text("Abilities/Rows/Brake/BuyBrake/buyBrakeText"), "150");
  EXPECT_EQ(Text("Abilities/Rows/Manevra/BuyManevra/buyManevraText"), "300");
  // The slider holds the level itself, 4, and not the fraction 0.4.
  EXPECT_FLOAT_EQ(panel->engineSlider->value(), 4);
}

TEST_F(GarageTest, TheFirstOpeningSeedsTheUpgradeKeysOnceAndCreatesNoMoney) {
  OpenGarage();
  EXPECT_EQ(Read(kTekSefer, 0), 1);
  for (int n = 0; n < kAircraftCount; ++n) {
    // The fallback of -1 is no starting level, so a key that was never written cannot pass for a
    // seeded one.
    EXPECT_EQ(Read(kEngine[n], -1.0f), kEngineFirstStartLevels[n]);
    EXPECT_EQ(Read(kBrake[n], -1.0f), kBrakeFirstStartLevels[n]);
    EXPECT_EQ(Read(kManevra[n], -1.0f), kManevraFirstStartLevels[n]);
  }
  EXPECT_FALSE(Has(kMoney));
  // 7 differs from the brakes' starting level of 3, so seeding a second time would show as a fall
  // back to 3.
  Write(kBrake[0], 7.0f);
  OpenGarage();
  EXPECT_EQ(Read(kBrake[0], -1.0f), 7) << "the second start changes nothing";
}

TEST_F(GarageTest, OldLevelsAreConvertedBeforeThePanelFirstShowsThem) {
  // kTekSefer is left unwritten, which is what lets the conversion run; tests that store
  // kTekSeferDone get their levels back as written. A tenth of 45 is 4.5 and the result is 5, so
  // the fraction is not cut off. Since a fresh start would give this engine 4, the 5 also shows
  // that seeding did not replace the old level.
  OpenGarage([] {
    Write(kMoney.key, 10);
    Write(kEngine[0], 45.0f);
  });
  EXPECT_EQ(Read(kEngine[0], 0.0f), 5);
  EXPECT_EQ(Text("Abilities/Rows/Engine/engineRateText"), "5/10");
}

TEST_F(GarageTest, TheArrowsStepThroughTheAircraftAndHideAtEitherEnd) {
  OpenGarage();
  struct Step {
    bool next;
    int car;
    bool previousShown, nextShown;
  };
  // The walk goes up through all five aircraft and back down, so each one in the middle is reached
  // from both sides. Only the ends hide an arrow: the next one at 4, the previous one at 0.
  const Step steps[] = {{true, 1, true, true},  {true, 2, true, true},  {true, 3, true, true},
                        {true, 4, true, false}, {false, 3, true, true}, {false, 2, true, true},
                        {false, 1, true, true}, {false, 0, false, true}};
  for (const Step& step : steps) {
    step.next ? garage->NextCar() : garage->PreviousCar();
    SCOPED_TRACE(step.car);
    EXPECT_EQ(CarMenu::hangiCar(), step.car);
    EXPECT_EQ(ShownCar(), step.car);
    EXPECT_EQ(GarageShows("PreviousCar"), step.previousShown);
    EXPECT_EQ(GarageShows("NextCar"), step.nextShown);
    EXPECT_EQ(GarageShows("kilitImg"), step.car != 0);
    // Each aircraft costs 2500 times its index, so aircraft 3 shows 7500. Aircraft 0 is owned from
    // the start and has no price to compare, so there the label is matched with itself.
    EXPECT_EQ(Text("BuyCar/buyCarText"),
              step.car ? std::to_string(step.car * 2500) : Text("BuyCar/buyCarText"));
  }
  EXPECT_THAT(TakeCues(), ::testing::Each("kayma"));
  // The handler is called directly because the arrow is hidden at this end. The index has to stay
  // at 0, since -1 would reach outside the list of aircraft.
  garage->PreviousCar();  // pressed anyway at the end
  EXPECT_EQ(CarMenu::hangiCar(), 0);
  EXPECT_EQ(ShownCar(), 0);
}

TEST_F(GarageTest, TheUpgradePanelFollowsTheAircraftOnDisplay) {
  OpenGarage();
  garage->NextCar();
  garage->NextCar();
  // Aircraft 2 starts with other levels than aircraft 0, engine 6 and handling 5, so a panel still
  // showing the first aircraft would read 4/10 here. The handling price is (5 - 2) * 150 = 450.
  EXPECT_EQ(Text("Abilities/Rows/Engine/engineRateText"), "6/10");
  EXPECT_EQ(Text("Abilities/Rows/Manevra/manevraRateText"), "5/10");
  EXPECT_EQ(Text("Abilities/Rows/Manevra/BuyManevra/buyManevraText"), "450");
}

TEST_F(GarageTest, MoneyExactlyThePriceBuysTheAircraftAndTheLockStaysHalfASecond) {
  OpenGarage([] { Write(kMoney.key, 2500); });
  garage->NextCar();
  TakeCues();
  Tap("MenuCanvas/arabaEkran/BuyCar");
  EXPECT_EQ(Read(kMoney), 0);
  EXPECT_EQ(Read(kCar[1], 0), 1);
  EXPECT_EQ(Read(kMyCar), 1);
  EXPECT_THAT(TakeCues(), ElementsAre("satinAlma"));
  EXPECT_THAT(Fired(garage->buyAnim), ElementsAre("yes"));
  // The button stays on screen until the lock goes, so it can be pressed again after the sale.
  // That press must neither charge nor play the refusal cue, although the money left is 0.
  Tap("MenuCanvas/arabaEkran/BuyCar");  // a second press while the button is still up
  EXPECT_EQ(Read(kMoney), 0) << "charged once";
  EXPECT_THAT(TakeCues(), IsEmpty());
  Step();
  EXPECT_EQ(Text("Money/moneyText"), "0") << "the label follows a frame later";
  // With the single step above this makes 29 frames, one short of the 30 in half a second, so the
  // lock must still be up. The two frames after it bring the count to 31, just past the wait.
  Step(28);
  EXPECT_TRUE(GarageShows("kilitImg"));
  Step(2);
  EXPECT_FALSE(GarageShows("kilitImg"));
  EXPECT_FALSE(GarageShows("BuyCar"));
}

TEST_F(GarageTest, TooLittleMoneyIsRefusedAndStoresNothing) {
  // 2499 is one short of the price of aircraft 1. The negative sum checks that a debt is refused
  // too and kept as it is, not raised to 0.
  for (const int money : {2499, -100}) {
    SCOPED_TRACE(money);
    OpenGarage([money] { Write(kMoney.key, money); });
    garage->NextCar();
    TakeCues();
    garage->BuyCar();
    EXPECT_THAT(TakeCues(), ElementsAre("no"));
    EXPECT_THAT(Fired(garage->buyAnim), ElementsAre("no"));
    EXPECT_EQ(Read(kMoney), money);
    // The ownership key must not exist at all after a refusal; reading it could not tell a missing
    // key from a stored 0.
    EXPECT_FALSE(Has(kCar[1]));
    EXPECT_EQ(Read(kMyCar), 0);
  }
}

// "myCar" only grows, so the two ownership records can differ: an aircraft below it without its own
// flag shows its lock and price, yet flies.
TEST_F(GarageTest, BuyingAircraftThreeFirstLeavesOneAndTwoLockedButFlyable) {
  OpenGarage([] { Write(kMoney.key, 20000); });
  for (int i = 0; i < 3; ++i) garage->NextCar();
  garage->BuyCar();
  EXPECT_EQ(Read(kMyCar), 3);
  garage->PreviousCar();
  EXPECT_TRUE(GarageShows("kilitImg"));
  EXPECT_EQ(Text("BuyCar/buyCarText"), "5000");
  garage->PreviousCar();
  EXPECT_EQ(Text("BuyCar/buyCarText"), "2500");
  garage->BuyCar();
  EXPECT_EQ(Read(kMyCar), 3) << "never lowered";
  // Only the two aircraft bought are paid for: 20000 - 7500 - 2500 leaves 10000. Aircraft 2 can be
  // flown without its 5000 ever being charged.
  EXPECT_EQ(Read(kMoney), 20000 - 7500 - 2500);

  garage->NextCar();  // aircraft 2: locked on screen, below "myCar"
  TakeCues();
  garage->Play2Btn();
  EXPECT_THAT(Fired(garage->play2Anim), ElementsAre("click"));
  // Play answers after a wait of 0.2 s, so the saved aircraft and the mode screen are checked only
  // once it has passed.
  StepSeconds(0.2f);
  EXPECT_THAT(TakeCues(), ElementsAre("tiklama"));
  EXPECT_EQ(Read(kYarisanCar), 2);
  EXPECT_TRUE(Shown("MenuCanvas/modEkran"));
}

TEST_F(GarageTest, PlayOnAnAircraftAboveTheHighestBoughtIsRefused) {
  // Only the highest bought aircraft is stored, without any single ownership flag. One step
  // further, aircraft 4, is the first that Play has to refuse.
  OpenGarage([] { Write(kMyCar.key, 3); });
  EXPECT_EQ(CarMenu::hangiCar(), 3) << "the garage opens on the highest bought";
  garage->NextCar();
  TakeCues();
  garage->Play2Btn();
  // The refusal is given as long as an accepted press would take, so a mode screen that opened
  // late would still be caught by the last check.
  StepSeconds(0.2f);
  EXPECT_THAT(Fired(garage->kilitAnim), ElementsAre("kilitli"));
  EXPECT_THAT(TakeCues(), ElementsAre("no"));
  EXPECT_FALSE(Has(kYarisanCar));
  EXPECT_TRUE(GarageShows(""));
}

// A tampered "myCar" counts as the nearest aircraft for what the garage shows and what Play allows
// alike.
struct TamperedHighestCase {
  // The number as found in the saved settings, which can be any int; countsAs is the nearest index
  // from 0 to 4.
  int stored;
  int countsAs;
};

class TamperedHighestAircraftTest : public GarageTest,
                                    public testing::WithParamInterface<TamperedHighestCase> {};

TEST_P(TamperedHighestAircraftTest, ShowsAndFliesTheNearestAircraft) {
  const TamperedHighestCase c = GetParam();
  OpenGarage([&] { Write(kMyCar.key, c.stored); });
  EXPECT_EQ(CarMenu::hangiCar(), c.countsAs);
  EXPECT_EQ(ShownCar(), c.countsAs);
  garage->Play2Btn();
  StepSeconds(0.2f);
  // No lock animation means Play took the aircraft as allowed, so the limit Play compares with is
  // brought into range just as the display is.
  EXPECT_THAT(Fired(garage->kilitAnim), IsEmpty());
  EXPECT_EQ(Read(kYarisanCar), c.countsAs);
  EXPECT_TRUE(Shown("MenuCanvas/modEkran"));
}

INSTANTIATE_TEST_SUITE_P(Stored, TamperedHighestAircraftTest,
                         testing::Values(TamperedHighestCase{-1, 0}, TamperedHighestCase{INT_MIN, 0},
                                         TamperedHighestCase{9, 4}, TamperedHighestCase{INT_MAX, 4}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // minus sign is spelled out. Adding 1 before negating keeps INT_MIN
                           // from overflowing: it becomes Minus2147483647AndOne, and -1 becomes
                           // Minus0AndOne.
                           const int stored = info.param.stored;
                           return stored < 0 ? "Minus" + std::to_string(-(stored + 1)) + "AndOne"
                                             : std::to_string(stored);
                         });

TEST_F(GarageTest, TheFreeMoneyArrivesAtOnceAndShowsASecondLater) {
  OpenGarage([] { Write(kMoney.key, 40); });
  FillRewardedAdvert();
  Tap("MenuCanvas/arabaEkran/ReklamIzle");
  EXPECT_THAT(TakeCues(), ElementsAre("tiklama"));
  // The button waits 0.25 s before it opens the advert, so there is nothing to earn from before
  // this.
  StepSeconds(0.25f);
  EXPECT_EQ(runtime().ads().showing(), engine::AdFormat::Rewarded);
  ads().Earn();
  ads().Close();
  Step();
  // The 500 is saved first, 40 + 500 = 540, while the label still says 40 for another second.
  // Leaving the menu during that second therefore costs the player nothing.
  EXPECT_EQ(Read(kMoney), 540);
  EXPECT_TRUE(GarageShows("arti500"));
  EXPECT_EQ(Text("Money/moneyText"), "40");
  StepSeconds(1);
  EXPECT_FALSE(GarageShows("arti500"));
  EXPECT_EQ(Text("Money/moneyText"), "540");
  EXPECT_THAT(TakeCues(), ::testing::Contains("star"));
}

TEST_F(GarageTest, WithoutAnAdvertToShowTheFreeMoneyButtonOnlyClicks) {
  OpenGarage();
  garage->ReklamIzle();
  StepSeconds(0.3f);
  EXPECT_FALSE(ReklamScript::Instance->isFreeMoney);
  // Opening the garage writes no money key, so its absence proves that nothing was paid, not even
  // a sum of 0.
  EXPECT_FALSE(Has(kMoney));
}

// The free-money payout belongs to the garage it came from: once the menu is gone, so is the payout.
TEST_F(GarageTest, AFreeMoneyPaidAfterTheGarageIsGoneIsDropped) {
  OpenGarage();
  FillRewardedAdvert();
  garage->ReklamIzle();
  StepSeconds(0.25f);
  ASSERT_TRUE(scene().LoadNow("Game"));  // the scene holds while the advert shows; a tool may still load
  ads().Earn();
  ads().Close();
  Step();
  EXPECT_FALSE(Has(kMoney));
}

struct HeadingCase {
  const char* code;
  const char* engine;
  const char* brakes;
  const char* handling;
};

class GarageLanguageTest : public GarageTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(GarageLanguageTest, TheGarageWritesThePanelsHeadingsInTheDevicesLanguage) {
  const HeadingCase& c = GetParam();
  // The override comes before the garage opens, since the headings are checked straight after
  // opening with no later refresh.
  runtime().language().Override(c.code);
  OpenGarage();
  // sliderMoneyText carries the engine heading, whatever its name suggests.
  EXPECT_EQ(garage->sliderMoneyText->text(), c.engine);
  EXPECT_EQ(garage->sliderBrakingText->text(), c.brakes);
  EXPECT_EQ(garage->sliderHandlingText->text(), c.handling);
}

// The headings keep their table's own words: the Spanish brake is "Freio" and the Portuguese one
// "Freno"; Italian keeps the scene's texts.
INSTANTIATE_TEST_SUITE_P(Languages, GarageLanguageTest,
                         ::testing::Values(HeadingCase{"it", "ENGINE", "BRAKES", "HANDLING"},
                                           HeadingCase{"tr", "Hız", "Fren", "Sürüş"},
                                           HeadingCase{"es", "Velocidad", "Freio", "Conduciendo"},
                                           HeadingCase{"pt", "Rapidez", "Freno", "Dirigindo"},
                                           HeadingCase{"id", "Kecepetan", "Rem", "Menyetir"},
                                           HeadingCase{"de", "Motor", "Bremse", "Fahren"},
                                           HeadingCase{"fr", "Moteur", "Frein", "Conduite"}),
                         [](const auto& info) { return std::string(info.param.code); });

class UpgradeTest : public GarageTest {};

TEST_F(UpgradeTest, LevelNineBuysTheLastLevelAndTenIsRefusedWhateverTheMoney) {
  OpenGarage([] {
    Write(kMoney.key, 5000);
    Write(kTekSefer, kTekSeferDone);
    Write(kEngine[0], 9.0f);
  });
  // With no attribute on offer a press is an ordinary purchase. If the engine were the free one,
  // the press would ask for an advert and leave the money alone.
  Offer(Abilities::kNoOffer);
  TakeCues();
  panel->BuyEngine();
  EXPECT_THAT(TakeCues(), ElementsAre("upgrade"));
  EXPECT_THAT(Fired(panel->engineAnim), ElementsAre("yes"));
  // Level 9 costs (9 - 2) * 150 = 1050. The label then goes on to 1200 for level 10, a price that
  // is shown but can no longer be paid.
  EXPECT_EQ(Read(kMoney), 5000 - 1050);
  EXPECT_EQ(Read(kEngine[0], 0.0f), 10);
  EXPECT_EQ(Text("Abilities/Rows/Engine/engineRateText"), "10/10");
  EXPECT_EQ(Text("Abilities/Rows/Engine/BuyEngine/buyEngineText"), "1200");
  Step();
  EXPECT_EQ(Text("Money/moneyText"), "3950");
  // The lock from the first purchase has to run out, or the second press would be ignored and the
  // refusal cue never played. The 3950 left covers the 1200, so only the level can be the reason
  // for the refusal.
  NextSeconds();
  Offer(Abilities::kNoOffer);
  panel->BuyEngine();
  EXPECT_THAT(TakeCues(), ElementsAre("no"));
  EXPECT_THAT(Fired(panel->engineAnim), ElementsAre("no"));
  EXPECT_EQ(Read(kEngine[0], 0.0f), 10);
  EXPECT_EQ(Read(kMoney), 3950);
}

TEST_F(UpgradeTest, EachButtonChargesThePriceOnItsOwnLabelAndExactMoneyIsEnough) {
  // Exactly the two prices together, 150 + 300. Any other charge on the first press would leave
  // the wrong sum for the second.
  OpenGarage([] { Write(kMoney.key, 450); });
  Offer(Abilities::kNoOffer);
  panel->BuyBrake();
  EXPECT_EQ(Read(kMoney), 300) << "brakes at 3 cost 150";
  NextSeconds();
  Offer(Abilities::kNoOffer);
  panel->BuyManevra();
  EXPECT_EQ(Read(kMoney), 0) << "handling at 4 costs 300";
  EXPECT_EQ(Read(kBrake[0], 0.0f), 4);
  EXPECT_EQ(Read(kManevra[0], 0.0f), 5);
}

// Below level 2 the formula would price below zero; such a level costs nothing, and its label says 0.
TEST_F(UpgradeTest, ALevelBelowTwoShowsAndChargesNothing) {
  for (const float stored : {1.0f, 0.0f, -5.0f}) {
    SCOPED_TRACE(stored);
    OpenGarage([stored] {
      Write(kMoney.key, 100);
      Write(kTekSefer, kTekSeferDone);
      Write(kEngine[0], stored);
    });
    Offer(Abilities::kNoOffer);
    EXPECT_EQ(Text("Abilities/Rows/Engine/BuyEngine/buyEngineText"), "0");
    panel->BuyEngine();
    EXPECT_EQ(Read(kMoney), 100);
    // A negative level counts as 0 before the step is added: 1 becomes 2, 0 becomes 1, and -5
    // becomes 1, not -4. Unclamped, the formula would price level 1 at (1 - 2) * 150 = -150 and
    // hand the player money.
    EXPECT_EQ(Read(kEngine[0], 0.0f), std::max(stored, 0.0f) + 1);
  }
}

TEST_F(UpgradeTest, APressWithinThreeQuartersOfASecondOfAnotherDoesNothing) {
  OpenGarage([] { Write(kMoney.key, 5000); });
  Offer(Abilities::kNoOffer);
  panel->BuyEngine();
  TakeCues();
  Fired(panel->engineAnim);
  // 44 frames are 0.733 s, one frame inside the lock of 0.75 s. All three buttons are tried
  // because a purchase on one locks the others as well. The single step further down makes it 45
  // frames and ends the lock.
  Step(44);
  panel->BuyEngine();
  panel->BuyBrake();
  panel->BuyManevra();
  EXPECT_THAT(TakeCues(), IsEmpty());
  EXPECT_THAT(Fired(panel->engineAnim), IsEmpty());
  EXPECT_EQ(Read(kMoney), 4700);
  Step(1);
  Offer(Abilities::kNoOffer);
  panel->BuyBrake();
  EXPECT_EQ(Read(kMoney), 4550) << "0.75 s later the buttons answer again";
}

TEST_F(UpgradeTest, AnAttributeOnOfferAsksForTheAdvertEvenWithMoneyOrAtTheTop) {
  OpenGarage([] {
    Write(kMoney.key, 5000);
    Write(kTekSefer, kTekSeferDone);
    // Level 10 would be refused as a purchase, so the advert opening shows that the offer is
    // looked at before the level and the money.
    Write(kEngine[0], 10.0f);
  });
  FillRewardedAdvert();
  Offer(0);
  EXPECT_TRUE(GarageShows("Abilities/Rows/Engine/BuyEngine/Free"));
  EXPECT_FALSE(GarageShows("Abilities/videoIzleBtn"));
  TakeCues();
  panel->BuyEngine();
  EXPECT_THAT(TakeCues(), ElementsAre("tiklama"));
  // No frame is stepped between the press and this check: the upgrade's advert opens within the
  // press itself, unlike the garage's free money with its wait.
  EXPECT_EQ(runtime().ads().showing(), engine::AdFormat::Rewarded);
  EXPECT_EQ(Read(kMoney), 5000) << "no money spent";
  ads().Earn();
  ads().Close();
  Step();
  EXPECT_EQ(Read(kEngine[0], 0.0f), 11) << "a free upgrade has no cap";
  EXPECT_EQ(Text("Abilities/Rows/Engine/engineRateText"), "11/10");
  // The price formula runs on past the cap: (11 - 2) * 150 = 1350.
  EXPECT_EQ(Text("Abilities/Rows/Engine/BuyEngine/buyEngineText"), "1350");
  EXPECT_THAT(TakeCues(), ElementsAre("upgrade"));
}

TEST_F(UpgradeTest, WhileOneAttributeIsOnOfferTheOthersBuyAsUsual) {
  OpenGarage([] { Write(kMoney.key, 5000); });
  Offer(0);
  panel->BuyBrake();
  EXPECT_EQ(Read(kMoney), 4850);
}

// Engine, brakes, handling and nothing come up alike often, each with its own badge or, for nothing,
// the watch-video button.
TEST_F(UpgradeTest, TheFreeOfferFallsOnEachAttributeAndOnNoneAlikeOften) {
  OpenGarage();
  // Each outcome is expected 1000 times and may stray by 200. The standard deviation is about 27,
  // so a fair draw stays well inside that band, while a clear bias falls outside it.
  constexpr int kDraws = 4000;
  int drawn[4] = {};
  for (int i = 0; i < kDraws; ++i) {
    panel->RandomFreeAbility();
    const int offer = panel->offer();
    // The range is checked before the offer is used as an index into drawn, and the ASSERT leaves
    // the test before a bad value could write outside the array.
    ASSERT_GE(offer, 0);
    ASSERT_LE(offer, Abilities::kNoOffer);
    ++drawn[offer];
    for (int k = 0; k < 3; ++k) ASSERT_EQ(panel->freeObjeler[k]->activeSelf(), k == offer);
    ASSERT_EQ(panel->videoIzleBtn->activeSelf(), offer == Abilities::kNoOffer);
  }
  for (int offer = 0; offer <= Abilities::kNoOffer; ++offer)
    EXPECT_NEAR(drawn[offer], kDraws / 4, kDraws / 20) << "offer " << offer;
}

TEST_F(UpgradeTest, WithNothingOnOfferTheWatchVideoButtonShowsAndNoBadge) {
  OpenGarage();
  Offer(Abilities::kNoOffer);
  EXPECT_TRUE(GarageShows("Abilities/videoIzleBtn"));
  const auto rectOf = [this](const char* path) {
    return engine::RectTransform::ScreenRectOf(*scene().FindPath(std::string(kGarage) + "/" + path));
  };
  const engine::Rect title = rectOf("Abilities/Title"), button = rectOf("Abilities/videoIzleBtn");
  EXPECT_LE(title.x + title.width, button.x) << "the heading, which its text fits, ends before the button";
  for (const char* badge : {"Engine/BuyEngine/Free", "Brake/BuyBrake/Free", "Manevra/BuyManevra/Free"})
    EXPECT_FALSE(GarageShows(std::string("Abilities/Rows/") + badge)) << badge;
  // Moving from no offer to handling checks the change as well: the video button has to go when a
  // badge comes.
  Offer(2);
  EXPECT_FALSE(GarageShows("Abilities/videoIzleBtn"));
  EXPECT_TRUE(GarageShows("Abilities/Rows/Manevra/BuyManevra/Free"));
}

// The space between two screen rectangles, along whichever axis parts them; below zero they overlap.
float GapBetween(const engine::Rect& a, const engine::Rect& b) {
  // At most one of the two differences along each axis is positive, and the largest of the four is
  // the answer. If a spans x from 0 to 100 and b from 130 to 200 at the same height, the result is
  // 30. For rectangles apart on both axes it is the larger of the two gaps, not the diagonal
  // distance.
  return std::max({b.x - a.max().x, a.x - b.max().x, b.y - a.max().y, a.y - b.max().y});
}

struct ScreenShape {
  const char* name;
  int width, height;
};

class GarageShapeTest : public GarageTest, public ::testing::WithParamInterface<ScreenShape> {};

// The upgrade panel and the Play button share the right-hand column; on a wide monitor as on a tall
// phone they must stand apart, not touch.
TEST_P(GarageShapeTest, TheUpgradePanelStandsClearOfPlay) {
  // The size is set before the menu is entered, and a frame is stepped afterwards, so the
  // rectangles measured belong to this screen shape.
  runtime().ui().SetScreenSize(GetParam().width, GetParam().height);
  OpenGarage();
  Step();
  const auto rectOf = [this](const char* path) {
    return engine::RectTransform::ScreenRectOf(*scene().FindPath(std::string(kGarage) + "/" + path));
  };
  // The clearance is given in units of a screen 1080 high and scaled to pixels: 20 units are about
  // 13.3 pixels at a height of 720 and 20 at 1080.
  const float pixelsPerUnit = static_cast<float>(GetParam().height) / 1080;
  EXPECT_GE(GapBetween(rectOf("Abilities"), rectOf("Play2Btn")), 20 * pixelsPerUnit);
}

INSTANTIATE_TEST_SUITE_P(Garage, GarageShapeTest,
                         ::testing::Values(ScreenShape{"Monitor16by9", 1280, 720},
                                           ScreenShape{"Phone19point5by9", 2340, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

class LegacyPanelTest : public GarageTest {
 protected:
  void OpenLegacyPanel(const std::function<void()>& prepare) {
    OpenGarage(prepare);
    engine::GameObject* legacyPanel = scene().FindPath("MenuCanvas/arabaEkran/EskiAbility");
    ASSERT_NE(legacyPanel, nullptr);
    EXPECT_FALSE(legacyPanel->activeSelf()) << "the game carries it switched off";
    // The panel is switched off in the scene, so it has to be activated and given a frame before
    // its Instance is read. Taking the pointer any earlier would risk null.
    legacyPanel->SetActive(true);
    Step();
    legacy = EskiAbility::Instance;
    ASSERT_NE(legacy, nullptr);
    TakeCues();
  }
  std::string Legacy(const std::string& path) { return Text("EskiAbility/Rows/" + path); }

  EskiAbility* legacy = nullptr;
};

TEST_F(LegacyPanelTest, BuysFivePointsAtItsOwnPricesUpToAHundred) {
  OpenLegacyPanel([] {
    Write(kMoney.key, 200);
    Write(kTekSefer, kTekSeferDone);
    Write(kEngine[0], 40.0f);
  });
  // Level 40 sells for 200, which is all the money there is, and the next five points cost 400.
  // The second press thus fails for lack of money, and the order of log lines and cues shows one
  // sale followed by one refusal.
  legacy->Car0Ability();
  EXPECT_EQ(Legacy("Engine/BuyEngine/buyEngineText"), "200");
  // Lines logged while the panel opened are dropped, because the list below has to match exactly.
  engine::Log::ClearCaptured();
  legacy->BuyEngine();
  EXPECT_EQ(Read(kMoney), 0);
  EXPECT_EQ(Read(kEngine[0], 0.0f), 45);
  EXPECT_EQ(Legacy("Engine/engineRateText"), "45/100");
  EXPECT_EQ(Legacy("Engine/BuyEngine/buyEngineText"), "400");
  // This panel locks its buttons after a press too, so the test waits before it expects an answer
  // to the next one.
  StepSeconds(0.8f);
  legacy->BuyEngine();
  std::vector<std::string> lines;
  for (const engine::LogLine& line : engine::Log::TakeCaptured()) lines.push_back(line.text);
  EXPECT_THAT(lines, ElementsAre("ucak0 motor satinalma", "ucak0 motor error"));
  EXPECT_THAT(TakeCues(), ElementsAre("upgrade", "no"));
}

TEST_F(LegacyPanelTest, TheTopIsAHundredAndTheBrakeButtonRaisesHandling) {
  OpenLegacyPanel([] {
    Write(kMoney.key, 100000);
    Write(kTekSefer, kTekSeferDone);
    Write(kMyCar.key, 4);
    Write(kEngine[4], 95.0f);
    Write(kManevra[4], 80.0f);
  });
  ASSERT_EQ(CarMenu::hangiCar(), 4);
  legacy->Car4Ability();
  legacy->BuyEngine();
  EXPECT_EQ(Read(kEngine[4], 0.0f), 100);
  EXPECT_EQ(Legacy("Engine/BuyEngine/buyEngineText"), "1000");
  StepSeconds(0.8f);
  // The sum is read after the first purchase, so the check below covers the refused press alone.
  // There is far more left than the 1000 on the label, which makes the cap of 100 the only reason
  // to refuse.
  const int money = Read(kMoney);
  legacy->BuyEngine();
  EXPECT_EQ(Read(kMoney), money) << "refused at 100";
  StepSeconds(0.8f);
  legacy->BuyBrake();
  EXPECT_EQ(Read(kManevra[4], 0.0f), 85);
  // kTekSeferDone was stored, so the first-start seeding wrote no brake level, and a key found
  // here could only come from the press.
  EXPECT_FALSE(Has(kBrake[4])) << "the brake level is untouched";
  EXPECT_THAT(Fired(legacy->manevraAnim), ElementsAre("yes"));
  EXPECT_THAT(Fired(legacy->brakeAnim), IsEmpty());
}

// Before its first purchase the panel shows the figures of the aircraft the garage opens on, each
// attribute priced from its own base.
TEST_F(LegacyPanelTest, OpensOnTheFiguresOfTheAircraftOnDisplay) {
  struct Case {
    int aircraft;
    const char* enginePrice;
    const char* manevraPrice;
  };
  // All levels are stored as the same 80, so the different prices can come only from the bases,
  // which vary by aircraft and, within one aircraft, between engine and handling.
  for (const Case& c : {Case{1, "1400", "1600"}, Case{2, "1000", "1400"}, Case{3, "600", "1000"}}) {
    SCOPED_TRACE(c.aircraft);
    OpenLegacyPanel([&c] {
      Write(kTekSefer, kTekSeferDone);
      Write(kMyCar.key, c.aircraft);
      Write(kEngine[c.aircraft], 80.0f);
      Write(kManevra[c.aircraft], 80.0f);
    });
    // No aircraft method is called and nothing is bought before these reads, unlike in the tests
    // above, so the figures have to come from the panel's own start.
    EXPECT_EQ(Legacy("Engine/engineRateText"), "80/100");
    EXPECT_EQ(Legacy("Engine/BuyEngine/buyEngineText"), c.enginePrice);
    EXPECT_EQ(Legacy("Manevra/manevraRateText"), "80/100");
    EXPECT_EQ(Legacy("Manevra/BuyManevra/buyManevraText"), c.manevraPrice);
  }
}

// Levels kept on the scale of 10 fall below this panel's price bases; it never pays the player for
// them.
TEST_F(LegacyPanelTest, ALevelBelowItsPriceBaseIsNotForSale) {
  // kTekSefer is not stored, so opening the garage seeds the engine at 4. On this panel that lies
  // below the price base, where a price worked out by the formula would be negative.
  OpenLegacyPanel([] { Write(kMoney.key, 500); });
  legacy->Car0Ability();
  EXPECT_EQ(Legacy("Engine/BuyEngine/buyEngineText"), "-");
  legacy->BuyEngine();
  EXPECT_EQ(Read(kMoney), 500);
  EXPECT_EQ(Read(kEngine[0], 0.0f), 4);
  EXPECT_THAT(TakeCues(), ElementsAre("no"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The card under the garage's title and the lines that explain a refusal.
class GarageCardTest : public GarageTest {
 public:
  // The garage and the panel are protected members, and the lambdas in the refusal table are not
  // part of the class, so they reach both through these public accessors.
  CarMenu& Garage() { return *garage; }
  Abilities& Panel() { return *panel; }

 protected:
  std::string Figure(const char* row) { return Text(std::string("FlightFigures/") + row + "/value"); }
  bool NoteShown(const std::string& button) { return GarageShows(button + "/refusalNote"); }
};

// The figures are the ones the flight computes from the same saved levels, whichever aircraft is on
// display and whatever its levels: the card and a run never disagree.
TEST_F(GarageCardTest, TheCardShowsEachAircraftsNameAndTheFiguresItFliesBy) {
  OpenGarage([] {
    // With the seeding marked as done, only the two levels written here are stored. The other
    // aircraft have no saved level at all, so the loop also covers the levels that stand in for
    // missing keys.
    Write(kTekSefer, kTekSeferDone);
    Write(kEngine[2], 7.0f);
    Write(kManevra[4], 9.0f);
  });
  for (int aircraft = 0; aircraft < kAircraftCount; ++aircraft) {
    SCOPED_TRACE(aircraft);
    // The garage opens on aircraft 0, so the first pass presses nothing. After the last pass
    // aircraft 4 is still on display, which the two checks below the loop rely on.
    if (aircraft > 0) garage->NextCar();
    Step();
    const FlightFigures figures = FlightFigures::Of(aircraft);
    EXPECT_EQ(Text("FlightFigures/nameText"), garage->cars[aircraft]->name());
    // The card multiplies the top speed by 4 and rounds to a whole number; the 356 km/h checked
    // below stands for a top speed of about 89.
    EXPECT_EQ(Figure("TopSpeed"), std::to_string(std::lround(4 * figures.topSpeed)) + " km/h");
    EXPECT_EQ(Figure("Acceleration"), std::to_string(std::lround(240 * figures.acceleration)) + " km/h/s");
    EXPECT_EQ(Figure("Agility"), std::string(engine::OneDecimalText(figures.agility)));
  }
  EXPECT_EQ(Figure("TopSpeed"), "356 km/h") << "aircraft 4 at its first engine level, 8";
  EXPECT_EQ(Figure("Agility"), "8.4") << "and its handling raised to 9";
}

TEST_F(GarageCardTest, ABoughtUpgradeCountsItsFigureUpWithAPopAndABurst) {
  OpenGarage([] { Write(kMoney.key, 5000); });
  Offer(Abilities::kNoOffer);
  // The card needs a frame to settle before its figure is remembered and its triggers are cleared.
  // Only then does the single pop below belong to the purchase.
  Step();
  const std::string before = Figure("TopSpeed");
  auto& row =
      *scene().FindPath(std::string(kGarage) + "/FlightFigures/TopSpeed")->GetComponent<engine::Animator>();
  Fired(&row);
  panel->BuyEngine();
  // Three frames are enough for the figure to leave its old value but not to reach 260, so a
  // figure that jumped straight to the end would fail here.
  Step(3);
  EXPECT_NE(Figure("TopSpeed"), before);
  EXPECT_NE(Figure("TopSpeed"), "260 km/h") << "still counting up";
  EXPECT_THAT(Fired(&row), ElementsAre("yes"));
  EXPECT_TRUE(GarageShows("Burst/Piece"));
  StepSeconds(FlightFiguresPanel::kRiseSeconds);
  EXPECT_EQ(Figure("TopSpeed"), "260 km/h") << "engine level 5";
  StepSeconds(PurchaseBurst::kSeconds);
  EXPECT_FALSE(GarageShows("Burst/Piece"));
}

TEST_F(GarageCardTest, BuyingTheAircraftOnDisplayPopsItsName) {
  OpenGarage([] { Write(kMoney.key, 2500); });
  garage->NextCar();
  // The card moves on to aircraft 1 before the sale. The name's triggers are not cleared in
  // between, so finding exactly one also shows that changing the aircraft does not pop the name.
  Step();
  auto& name =
      *scene().FindPath(std::string(kGarage) + "/FlightFigures/nameText")->GetComponent<engine::Animator>();
  garage->BuyCar();
  Step();
  EXPECT_THAT(Fired(&name), ElementsAre("yes"));
  EXPECT_TRUE(GarageShows("Burst/Piece"));
}

// A refusal says why only where the shake alone would not: money short of the price on the button,
// or an aircraft not yet bought. An upgrade at its top level is refused with money enough and says
// nothing, its gauge full and its figure 10/10.
struct RefusalCase {
  const char* name;
  int money;
  // Receives the running test, so that the table can be built before any garage exists.
  std::function<void(GarageCardTest&)> press;
  const char* button;  // under the garage
  bool explained;
};

class RefusalNoteTest : public GarageCardTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalNoteTest, SaysWhyForAMomentWhereTheReasonIsNotShown) {
  const RefusalCase& c = GetParam();
  // The engine is at its top level in every case, but only the second one presses it. The money
  // alone decides the brake and aircraft purchases.
  OpenGarage([&c] {
    Write(kMoney.key, c.money);
    Write(kTekSefer, kTekSeferDone);
    Write(kEngine[0], 10.0f);
  });
  Offer(Abilities::kNoOffer);
  Step();
  c.press(*this);
  // Long enough for Play, which answers only after 0.2 s, and still within the time a note stays
  // up. The purchases refuse at once, so the same moment suits all the cases.
  StepSeconds(0.3f);
  EXPECT_EQ(NoteShown(c.button), c.explained);
  // Counted on top of the 0.3 s already passed, so even a note that came up after Play's wait has
  // had its full time.
  StepSeconds(RefusalNote::kSeconds);
  EXPECT_FALSE(NoteShown(c.button)) << "gone again";
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalNoteTest,
    ::testing::Values(RefusalCase{"UpgradeShortOfMoney", 100, [](GarageCardTest& t) { t.Panel().BuyBrake(); },
                                  "Abilities/Rows/Brake/BuyBrake", true},
                      RefusalCase{"UpgradeAtTheTop", 5000, [](GarageCardTest& t) { t.Panel().BuyEngine(); },
                                  "Abilities/Rows/Engine/BuyEngine", false},
                      RefusalCase{"AircraftShortOfMoney", 100,
                                  [](GarageCardTest& t) {
                                    // Aircraft 0 is owned from the start, so the press has to be
                                    // made on aircraft 1, whose price of 2500 is far above the 100
                                    // in hand.
                                    t.Garage().NextCar();
                                    t.Garage().BuyCar();
                                  },
                                  "BuyCar", true},
                      RefusalCase{"PlayOnALockedAircraft", 100,
                                  [](GarageCardTest& t) {
                                    // Nothing has been bought, so aircraft 1 is already above the
                                    // highest one owned and Play refuses it. The money plays no
                                    // part in this case.
                                    t.Garage().NextCar();
                                    t.Garage().Play2Btn();
                                  },
                                  "Play2Btn", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
