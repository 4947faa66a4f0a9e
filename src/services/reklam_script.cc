/*
 * Keeps a banner and two full-screen adverts supplied and turns an earned reward into one payout.
 * Both full-screen kinds run the same templated cycle: Load empties the slot and asks the network,
 * Loaded fills it and attaches handlers, and closing or failing to open starts Load again. A
 * failed load stops the cycle for that kind. A reward flag has to be set before ShowRewardedAd,
 * because RewardEarned looks at the flags to choose which registered payout to run.
 */
#include "services/reklam_script.h"

#include <string_view>
#include <type_traits>
#include <utility>

#include "build_settings.h"
#include "platform/ads/ad_network.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace game {
namespace {

// The log lines of one full-screen kind; each error line is followed by the error's text.
struct AdTexts {
  std::string_view loading;
  std::string_view failedToLoad;
  std::string_view loaded;
  std::string_view closed;
  std::string_view failedToOpen;
};

constexpr AdTexts kInterstitialTexts{
    "Loading the interstitial ad.",
    "interstitial ad failed to load an ad with error : ",
    "Interstitial ad loaded with response : ",
    "Interstitial Ad full screen content closed.",
    "Interstitial ad failed to open full screen content with error : ",
};

constexpr AdTexts kRewardedTexts{
    "Loading the rewarded ad.",
    "Rewarded ad failed to load an ad with error : ",
    "Rewarded ad loaded with response : ",
    "Rewarded Ad full screen content closed.",
    "Rewarded ad failed to open full screen content with error : ",
};

template <class Advert>
constexpr bool kIsRewarded = std::is_same_v<Advert, engine::RewardedAdvert>;

// The tables have static storage, so handlers may keep a reference to the result long after this
// call.
template <class Advert>
const AdTexts& TextsOf() {
  if constexpr (kIsRewarded<Advert>)
    return kRewardedTexts;
  else
    return kInterstitialTexts;
}

std::string Line(std::string_view prefix, std::string_view text) {
  std::string line(prefix);
  line += text;
  return line;
}

// Order decides when several flags are set: with isFreeMoney and isFreeAbility both true, one
// earned reward pays FreeMoney and leaves isFreeAbility pending.
constexpr ReklamScript::Reward kPriority[] = {ReklamScript::Reward::IkiKat, ReklamScript::Reward::FreeMoney,
                                              ReklamScript::Reward::FreeAbility};

// The enum value is the slot in payouts, which has three, so a new Reward needs a larger array
// there.
size_t IndexOf(ReklamScript::Reward reward) {
  return static_cast<size_t>(reward);
}

const char* NameOf(ReklamScript::Reward reward) {
  switch (reward) {
    case ReklamScript::Reward::IkiKat:
      return "double reward";
    case ReklamScript::Reward::FreeMoney:
      return "free money";
    case ReklamScript::Reward::FreeAbility:
      return "free upgrade";
  }
  return "reward";
}

}  // namespace

void ReklamScript::OnCreate() {
  if (!KeepFirstInstance()) return;
  engine::DontDestroyOnLoad(gameObject());
}

void ReklamScript::OnStart() {
  // The unit ids come first: the requests below read them and would otherwise send an empty
  // string.
  IdleriAta();
  engine::AdNetwork& network = engine::AdNetwork::Get();
  // Set before the network starts and before the first request, so the audience limits are in
  // place for both.
  network.SetAudience({.childDirected = true, .maxRating = engine::ContentRating::General});
  // Nothing waits for the network to be ready; the loads below simply queue behind its start.
  network.Initialize([] {});
  RequestBanner();
  LoadRewardedAd();
  LoadInterstitialAd();
}

void ReklamScript::IdleriAta() {
  idBanner = build_settings::kBannerAdUnit;
  idInterstitial = build_settings::kInterstitialAdUnit;
  idRewarded = build_settings::kRewardedAdUnit;
}

void ReklamScript::RequestBanner() {
  if (!bannerView) CreateBannerView();
  engine::Log::Info("Loading banner ad.");
  bannerView->Load();
}

void ReklamScript::CreateBannerView() {
  engine::Log::Info("Creating banner view");
  bannerView = engine::AdNetwork::Get().CreateBanner(idBanner);
}

void ReklamScript::DestroyBannerAd() {
  if (!bannerView) return;
  engine::Log::Info("Destroying banner ad.");
  bannerView.reset();
}

template <class Advert>
ReklamScript::Held<Advert>& ReklamScript::HeldOf() {
  if constexpr (kIsRewarded<Advert>)
    return rewardedAd;
  else
    return interstitialAd;
}

template <class Advert>
const std::string& ReklamScript::UnitOf() const {
  if constexpr (kIsRewarded<Advert>)
    return idRewarded;
  else
    return idInterstitial;
}

template <class Advert>
void ReklamScript::Load() {
  Held<Advert>& held = HeldOf<Advert>();
  // For the rewarded kind, dropping the old advert first makes VideoReklamVarMi false until the
  // answer arrives.
  held.advert.reset();
  held.state = AdState::Loading;
  engine::Log::Info(TextsOf<Advert>().loading);
  // The callback holds only a weak pointer: a shared copy would keep the flag alive, and the check
  // could never tell that the component is gone.
  engine::AdNetwork::Get().Load<Advert>(
      UnitOf<Advert>(), [this, living = std::weak_ptr<bool>(alive)](std::unique_ptr<Advert> advert,
                                                                    std::optional<engine::AdError> error) {
        if (!living.expired()) Loaded(std::move(advert), error);
      });
}

template <class Advert>
void ReklamScript::Loaded(std::unique_ptr<Advert> advert, const std::optional<engine::AdError>& error) {
  Held<Advert>& held = HeldOf<Advert>();
  const AdTexts& texts = TextsOf<Advert>();
  // An answer with neither advert nor error also counts as a failure; its log line then ends after
  // the prefix.
  if (error || !advert) {
    // Nothing loads this kind again in this run: the game goes on without it.
    engine::Log::Error(Line(texts.failedToLoad, error ? std::string_view(error->text) : std::string_view()));
    held.state = AdState::Empty;
    return;
  }
  engine::Log::Info(Line(texts.loaded, advert->responseText()));
  held.advert = std::move(advert);
  held.state = AdState::Ready;
  // Called once the advert is in its slot. The handlers refer to the advert and are stored in it,
  // so the reference lasts as long as they do.
  RegisterReloadHandler(*held.advert);
}

template <class Advert>
void ReklamScript::RegisterReloadHandler(Advert& advert) {
  const AdTexts& texts = TextsOf<Advert>();
  // Both handlers end by loading the next advert, which destroys this one: nothing may follow it.
  advert.onClosed = [this, &advert, &texts] {
    engine::Log::Info(texts.closed);
    // Must run before Load, which destroys the advert this asks about its reward. For an
    // interstitial it does nothing.
    ClearUnpaidFlags(advert);
    Load<Advert>();
  };
  advert.onFailedToOpen = [this, &advert, &texts](const engine::AdError& error) {
    engine::Log::Error(Line(texts.failedToOpen, error.text));
    ClearUnpaidFlags(advert);
    Load<Advert>();
  };
}

void ReklamScript::LoadInterstitialAd() {
  Load<engine::InterstitialAdvert>();
}

void ReklamScript::LoadRewardedAd() {
  Load<engine::RewardedAdvert>();
}

void ReklamScript::ShowInterstitialAd() {
  engine::InterstitialAdvert* advert = interstitialAd.advert.get();
  if (!advert || !advert->CanShow()) {
    engine::Log::Error("Interstitial ad is not ready yet.");
    return;
  }
  engine::Log::Info("Showing interstitial ad.");
  // Reset only past the readiness check, so a failed attempt keeps the count.
  reklamSirasi = 0;
  // Set before Show, so if a handler runs inside that call, the Loading state it sets is not
  // overwritten.
  interstitialAd.state = AdState::Showing;
  advert->Show();
}

void ReklamScript::ShowRewardedAd() {
  if (!VideoReklamVarMi()) {
    // The request ends here: a flag left set would be paid by some later video.
    ClearRewardFlags();
    return;
  }
  rewardedAd.state = AdState::Showing;
  rewardedAd.advert->Show([this] { RewardEarned(); });
}

bool ReklamScript::VideoReklamVarMi() const {
  return rewardedAd.advert && rewardedAd.advert->CanShow();
}

void ReklamScript::SetPayout(Reward reward, std::function<void()> payout) {
  payouts[IndexOf(reward)] = std::move(payout);
}

void ReklamScript::ClearPayout(Reward reward) {
  payouts[IndexOf(reward)] = nullptr;
}

void ReklamScript::ClearUnpaidFlags(const engine::RewardedAdvert& advert) {
  if (!advert.rewardEarned()) ClearRewardFlags();
}

void ReklamScript::RewardEarned() {
  for (Reward reward : kPriority) {
    bool& pending = FlagOf(reward);
    if (!pending) continue;
    // Spent before paying, so a payout that sets the flag again for another advert keeps it, and a
    // missing payout does not leave it pending.
    pending = false;
    Pay(reward);
    return;
  }
}

void ReklamScript::Pay(Reward reward) {
  // A copy runs, so a payout may clear itself.
  const std::function<void()> payout = payouts[IndexOf(reward)];
  if (!payout) {
    engine::Log::Info(std::string("Rewarded ad reward dropped: the screen that pays the ") + NameOf(reward) +
                      " is gone.");
    return;
  }
  payout();
}

void ReklamScript::ClearRewardFlags() {
  ikiKatReklamMi = false;
  isFreeMoney = false;
  isFreeAbility = false;
}

bool& ReklamScript::FlagOf(Reward reward) {
  switch (reward) {
    case Reward::IkiKat:
      return ikiKatReklamMi;
    case Reward::FreeMoney:
      return isFreeMoney;
    case Reward::FreeAbility:
      return isFreeAbility;
  }
  return ikiKatReklamMi;
}

}  // namespace game
