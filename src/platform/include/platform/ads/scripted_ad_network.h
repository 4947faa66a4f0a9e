// The ad network of tests: nothing happens until the test says so. Each load waits for the test's
// answer; whether an advert can show, whether it opens, and when it pays or closes are the test's
// choice too. Banner loads fill at once.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/ads/ad_network.h"

namespace engine {

class ScriptedAdNetwork : public AdNetwork {
 public:
  // Loads of that format still waiting for an answer.
  int pendingLoads(AdFormat format) const { return static_cast<int>(Pending(format).size()); }
  // The unit the oldest of them asked for; empty when none waits.
  std::string pendingUnit(AdFormat format) const;
  // Answer the oldest waiting load of that format; false when none waits.
  bool FillNext(AdFormat format, std::string responseText = "scripted response");
  bool RefuseNext(AdFormat format, std::optional<AdError> error);

  // Whether loaded adverts of that format may show; they may until told otherwise.
  void SetShowable(AdFormat format, bool showable) { showable_[Index(format)] = showable; }
  // The next show of that format fails to open with this error.
  void FailNextOpen(AdFormat format, AdError error) { openFailures_[Index(format)] = std::move(error); }
  // The showing advert pays (a rewarded one) or closes.
  using AdNetwork::Close;
  using AdNetwork::Earn;

  int bannerLoads() const { return bannerLoads_; }
  const std::string& lastBannerUnit() const { return lastBannerUnit_; }

 protected:
  void LoadRequested(const LoadRequest& request) override;
  bool Showable(const FullScreenAdvert& advert) const override { return showable_[Index(advert.format())]; }
  std::optional<AdError> Present(const FullScreenAdvert& advert) override;
  void Withdraw(const FullScreenAdvert&) override {}
  void LoadBanner(BannerAdvert& banner) override;
  void RemoveBanner(const BannerAdvert&) override {}

 private:
  static size_t Index(AdFormat format) { return static_cast<size_t>(format); }
  std::deque<LoadRequest>& Pending(AdFormat format) { return pending_[Index(format)]; }
  const std::deque<LoadRequest>& Pending(AdFormat format) const { return pending_[Index(format)]; }
  // The id of the oldest waiting load, taken off the list.
  std::optional<uint64_t> TakeNext(AdFormat format);

  std::array<std::deque<LoadRequest>, 3> pending_;
  std::array<bool, 3> showable_{true, true, true};
  std::array<std::optional<AdError>, 3> openFailures_;
  int bannerLoads_ = 0;
  std::string lastBannerUnit_;
};

}  // namespace engine
