// The advertising network as the game sees it: who adverts may be aimed at, a banner, interstitial
// and rewarded adverts. Answers and events queue and are handed over at the start of a frame, on the
// main loop, and the game's sound holds while a full-screen advert shows, however it ends.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_types.h"
#include "platform/ads/banner_advert.h"
#include "platform/ads/full_screen_advert.h"
#include "platform/core/service.h"

namespace engine {

// Implementations (the game's local network, the tests' scripted one) decide what a load brings,
// whether an advert opens and when it pays or closes; the rules every network keeps live here.
class AdNetwork : public Service<AdNetwork> {
 public:
  // Brings the advert, or no advert and usually the reason.
  template <class Advert>
  using LoadCallback = std::function<void(std::unique_ptr<Advert> advert, std::optional<AdError> error)>;

  virtual ~AdNetwork();

  void SetAudience(const AdAudience& audience) { audience_ = audience; }
  const AdAudience& audience() const { return audience_; }
  // The completion comes with the next delivery; loads need not wait for it.
  void Initialize(std::function<void()> completion);
  bool initialized() const { return initialized_; }

  std::unique_ptr<BannerAdvert> CreateBanner(std::string unitId);
  // Advert is InterstitialAdvert or RewardedAdvert. Every load is a fresh request.
  template <class Advert>
  void Load(std::string unitId, LoadCallback<Advert> done);

  // Step 1 of the frame: hands over what queued since the last delivery, oldest first. What these
  // callbacks queue in turn waits for the next frame.
  void DeliverEvents();

  // The game beneath stands still while a full-screen advert shows; the advert runs on in the
  // player's time through this, called once a frame instead of the scene's frame.
  virtual void Advance(float /*realSeconds*/) {}

  // What the player sees, for tests and the automation driver.
  std::optional<AdFormat> showing() const;
  bool bannerShown() const;
  int bannerViews() const { return static_cast<int>(banners_.size()); }
  // Full-screen adverts that opened, of that format, since the network started.
  int shownCount(AdFormat format) const { return shownCounts_[static_cast<size_t>(format)]; }

 protected:
  struct LoadRequest {
    uint64_t id;
    AdFormat format;
    std::string unitId;
  };

  AdNetwork() = default;

  // A load to answer with Fill() or Refuse(), at once or later.
  virtual void LoadRequested(const LoadRequest& request) = 0;
  void Fill(uint64_t loadId, std::string responseText);
  void Refuse(uint64_t loadId, std::optional<AdError> error);

  // Whether this network lets a loaded advert show now, on top of the rules every network keeps.
  virtual bool Showable(const FullScreenAdvert&) const { return true; }
  // Puts the advert on the screen, or says why it cannot open.
  virtual std::optional<AdError> Present(const FullScreenAdvert& advert) = 0;
  // Takes the advert that was showing off the screen.
  virtual void Withdraw(const FullScreenAdvert& advert) = 0;
  // The showing advert, if a rewarded one, has been watched long enough: it pays, once.
  void Earn();
  // The showing advert closes.
  void Close();

  // Banners report nothing back; an implementation marks the ones it fills.
  virtual void LoadBanner(BannerAdvert& banner) = 0;
  virtual void RemoveBanner(const BannerAdvert& banner) = 0;
  static void MarkFilled(BannerAdvert& banner) { banner.filled_ = true; }

 private:
  friend class BannerAdvert;
  friend class FullScreenAdvert;
  using LoadAnswer =
      std::function<void(std::optional<std::string> responseText, std::optional<AdError> error)>;

  void Post(std::function<void()> event);
  // Runs the event on the advert at delivery, or drops it when the advert is gone by then.
  void PostTo(uint64_t advertId, std::function<void(FullScreenAdvert&)> event);
  void PostFailedToOpen(const FullScreenAdvert& advert, AdError error);
  void Answer(uint64_t loadId, std::optional<std::string> responseText, std::optional<AdError> error);
  void Open(FullScreenAdvert& advert, std::function<void()> earned);
  bool CanShow(const FullScreenAdvert& advert) const;
  void EndShowing();
  void Register(FullScreenAdvert& advert) { adverts_[advert.id_] = &advert; }
  void Forget(const FullScreenAdvert& advert);
  void Forget(const BannerAdvert& banner);

  AdAudience audience_;
  bool initialized_ = false;
  uint64_t nextId_ = 1;
  std::vector<std::function<void()>> queue_;
  std::map<uint64_t, LoadAnswer> pendingLoads_;
  std::map<uint64_t, FullScreenAdvert*> adverts_;
  std::vector<BannerAdvert*> banners_;
  FullScreenAdvert* showing_ = nullptr;
  std::array<int, 3> shownCounts_{};
};

template <class Advert>
void AdNetwork::Load(std::string unitId, LoadCallback<Advert> done) {
  const uint64_t loadId = nextId_++;
  pendingLoads_[loadId] = [this, unitId, done = std::move(done)](std::optional<std::string> responseText,
                                                                 std::optional<AdError> error) {
    std::unique_ptr<Advert> advert;
    if (responseText)
      advert.reset(new Advert(*this, nextId_++, Advert::kFormat, unitId, std::move(*responseText)));
    done(std::move(advert), std::move(error));
  };
  LoadRequested({loadId, Advert::kFormat, std::move(unitId)});
}

}  // namespace engine
