// The advertising component: one banner, one interstitial and one rewarded advert, loaded once per
// application run and reloaded after each show. It outlives scene loads with its adverts, reward
// flags and interstitial counter, and hands a rewarded advert's payout to the screen that asked.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/ads/banner_advert.h"
#include "platform/ads/interstitial_advert.h"
#include "platform/ads/rewarded_advert.h"
#include "platform/core/component.h"
#include "platform/core/shared_instance.h"

namespace game {

class ReklamScript : public engine::Component, public engine::SharedInstance<ReklamScript> {
 public:
  // In payout priority order, each with its pending-reward flag below.
  enum class Reward { IkiKat, FreeMoney, FreeAbility };
  // Where each full-screen kind is in its life. Empty lasts for the rest of the application run.
  enum class AdState { Loading, Ready, Showing, Empty };

  bool ikiKatReklamMi = false;
  bool isFreeMoney = false;
  bool isFreeAbility = false;
  // The menu scene has started at least once in this application run.
  bool isGameStart = false;
  // Exits from the results screen since the last interstitial was shown.
  int reklamSirasi = 0;

  void OnCreate() override;
  void OnStart() override;

  void RequestBanner();
  void DestroyBannerAd();
  void ShowInterstitialAd();
  void ShowRewardedAd();
  bool VideoReklamVarMi() const;

  // The paying screens register their reward's payout while they exist and clear it when they go,
  // so a payout whose screen is gone is dropped instead of reaching a destroyed component.
  void SetPayout(Reward reward, std::function<void()> payout);
  void ClearPayout(Reward reward);

  AdState interstitialState() const { return interstitialAd.state; }
  AdState rewardedState() const { return rewardedAd.state; }

 private:
  // One full-screen kind: the advert held, or none, and where it is in its life.
  template <class Advert>
  struct Held {
    std::unique_ptr<Advert> advert;
    AdState state = AdState::Loading;
  };

  void IdleriAta();
  void CreateBannerView();
  void LoadInterstitialAd();
  void LoadRewardedAd();

  template <class Advert>
  Held<Advert>& HeldOf();
  template <class Advert>
  const std::string& UnitOf() const;
  template <class Advert>
  void Load();
  template <class Advert>
  void Loaded(std::unique_ptr<Advert> advert, const std::optional<engine::AdError>& error);
  template <class Advert>
  void RegisterReloadHandler(Advert& advert);
  // An advert that ends without paying leaves its reward flags behind, stale: they go with it.
  void ClearUnpaidFlags(const engine::RewardedAdvert& advert);
  void ClearUnpaidFlags(const engine::InterstitialAdvert&) {}

  void RewardEarned();
  void Pay(Reward reward);
  void ClearRewardFlags();
  bool& FlagOf(Reward reward);

  Held<engine::RewardedAdvert> rewardedAd;
  Held<engine::InterstitialAdvert> interstitialAd;
  std::unique_ptr<engine::BannerAdvert> bannerView;
  std::string idBanner;
  std::string idInterstitial;
  std::string idRewarded;
  std::array<std::function<void()>, 3> payouts;
  // Load answers may come after this component is gone; they look here first.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game
