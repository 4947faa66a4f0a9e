// The game's own ad network until a real one is wired in: adverts drawn as UI over the game, a
// full-screen one with a countdown and a close button (a rewarded one pays only if watched to the end)
// and a banner strip at the top. Its mode picks what loads and shows answer, so every path can be played.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ads/ad_network.h"

namespace engine {

class GameObject;
class LocalAdView;

enum class LocalAdMode : uint8_t {
  Fill,      // every load brings an advert
  NoFill,    // loads answer that there is no advert to serve
  FailLoad,  // loads answer an error
  FailOpen,  // loads bring adverts, which then fail to open
};

// What the adverts say. The engine knows them in English only; a game hands over its translations.
struct LocalAdTexts {
  std::string advert = "Advert";
  std::string rewardedAdvert = "Rewarded advert";
  std::string watchToEarn = "Watch to the end to earn your reward";
  std::string goesOnWhenClosed = "The game goes on when you close this";
  std::string close = "Close";
  std::string rewardEarned = "Reward earned";
};

class LocalAdNetwork : public AdNetwork {
 public:
  static constexpr float kCountdownSeconds = 5;
  // Above every screen of the game; the full-screen advert above the banner.
  static constexpr int kBannerSortOrder = 30000;
  static constexpr int kAdvertSortOrder = 30001;
  static constexpr std::array<LocalAdMode, 4> kModes{LocalAdMode::Fill, LocalAdMode::NoFill,
                                                     LocalAdMode::FailLoad, LocalAdMode::FailOpen};

  // "fill", "none", "fail-load" and "fail-open", as the command line and the automation driver say.
  static const char* ModeName(LocalAdMode mode);
  static std::optional<LocalAdMode> ParseMode(std::string_view name);

  explicit LocalAdNetwork(LocalAdMode mode = LocalAdMode::Fill) : mode_(mode) {}

  LocalAdMode mode() const { return mode_; }
  // Later loads and shows follow the new mode; adverts already loaded stay loaded.
  void SetMode(LocalAdMode mode) { mode_ = mode; }
  // Adverts built from now on say these.
  void SetTexts(LocalAdTexts texts) { texts_ = std::move(texts); }

  // The showing advert runs out its countdown, paying a rewarded one, and closes.
  void Finish();
  // The player shuts the showing advert now; a rewarded one has paid only if its countdown ran out.
  using AdNetwork::Close;
  // The showing advert's countdown.
  void Advance(float realSeconds) override;

 protected:
  void LoadRequested(const LoadRequest& request) override;
  std::optional<AdError> Present(const FullScreenAdvert& advert) override;
  void Withdraw(const FullScreenAdvert& advert) override;
  void LoadBanner(BannerAdvert& banner) override;
  void RemoveBanner(const BannerAdvert& banner) override;

 private:
  bool Fills() const { return mode_ == LocalAdMode::Fill || mode_ == LocalAdMode::FailOpen; }
  GameObject& BuildScreen(AdFormat format);
  GameObject& BuildStrip(const BannerAdvert& banner);

  LocalAdMode mode_;
  LocalAdTexts texts_;
  GameObject* screen_ = nullptr;
  std::map<uint64_t, GameObject*> strips_;
};

}  // namespace engine
