// A loaded advert that covers the whole screen: an interstitial or a rewarded one. It shows once.
// However it ends, closed or failed to open, one of its handlers hears of it, always on the main loop
// at the start of a frame; destroying it inside that handler is fine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ads/ad_types.h"

namespace engine {

class AdNetwork;

class FullScreenAdvert {
 public:
  std::function<void()> onClosed;
  std::function<void(const AdError& error)> onFailedToOpen;

  FullScreenAdvert(const FullScreenAdvert&) = delete;
  FullScreenAdvert& operator=(const FullScreenAdvert&) = delete;

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  // What the network said about the advert it served, for the log.
  const std::string& responseText() const { return responseText_; }
  // Loaded, not shown yet, and nothing else covers the screen.
  bool CanShow() const;

 protected:
  FullScreenAdvert(AdNetwork& network, uint64_t id, AdFormat format, std::string unitId,
                   std::string responseText);
  // Destroying an advert that is showing takes it off the screen without a word to its handlers.
  ~FullScreenAdvert();

  // A show that cannot open reports it through onFailedToOpen, like one the network fails to open.
  void Open(std::function<void()> earned);
  bool earned() const { return earned_; }

 private:
  friend class AdNetwork;

  AdNetwork& network_;
  uint64_t id_;
  AdFormat format_;
  std::string unitId_;
  std::string responseText_;
  bool shown_ = false;
  bool earned_ = false;
  std::function<void()> earnedHandler_;
};

}  // namespace engine
