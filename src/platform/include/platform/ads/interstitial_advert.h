// An advert shown between two moments of play, closed by the player whenever they like.
#pragma once

#include "platform/ads/full_screen_advert.h"

namespace engine {

class InterstitialAdvert : public FullScreenAdvert {
 public:
  static constexpr AdFormat kFormat = AdFormat::Interstitial;

  void Show() { Open({}); }

 private:
  friend class AdNetwork;
  using FullScreenAdvert::FullScreenAdvert;
};

}  // namespace engine
