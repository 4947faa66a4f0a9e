// An advert the player chooses to watch for a reward, paid only when watched to the end.
#pragma once

#include <functional>

#include "platform/ads/full_screen_advert.h"

namespace engine {

class RewardedAdvert : public FullScreenAdvert {
 public:
  static constexpr AdFormat kFormat = AdFormat::Rewarded;

  // earned runs at most once, and always before onClosed, so a close can tell whether it paid.
  void Show(std::function<void()> earned) { Open(std::move(earned)); }
  bool rewardEarned() const { return earned(); }

 private:
  friend class AdNetwork;
  using FullScreenAdvert::FullScreenAdvert;
};

}  // namespace engine
