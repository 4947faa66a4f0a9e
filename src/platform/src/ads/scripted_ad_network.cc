/*
 * Holds each load request until FillNext or RefuseNext answers the oldest one of a format, so the
 * caller decides when and how a load ends. Banners do not wait: they are marked filled as soon as
 * they load.
 */
#include "platform/ads/scripted_ad_network.h"

#include <utility>

namespace engine {

bool ScriptedAdNetwork::FillNext(AdFormat format, std::string responseText) {
  const std::optional<uint64_t> load = TakeNext(format);
  if (load) Fill(*load, std::move(responseText));
  // False means no load of this format was waiting and nothing was posted.
  return load.has_value();
}

bool ScriptedAdNetwork::RefuseNext(AdFormat format, std::optional<AdError> error) {
  const std::optional<uint64_t> load = TakeNext(format);
  if (load) Refuse(*load, std::move(error));
  return load.has_value();
}

std::string ScriptedAdNetwork::pendingUnit(AdFormat format) const {
  const std::deque<LoadRequest>& waiting = Pending(format);
  return waiting.empty() ? std::string() : waiting.front().unitId;
}

std::optional<uint64_t> ScriptedAdNetwork::TakeNext(AdFormat format) {
  std::deque<LoadRequest>& waiting = Pending(format);
  if (waiting.empty()) return std::nullopt;
  // Copied out because pop_front destroys the request.
  const uint64_t load = waiting.front().id;
  waiting.pop_front();
  return load;
}

void ScriptedAdNetwork::LoadRequested(const LoadRequest& request) {
  Pending(request.format).push_back(request);
}

std::optional<AdError> ScriptedAdNetwork::Present(const FullScreenAdvert& advert) {
  // A prepared failure is used up by the open it spoils; the next open of that format succeeds
  // unless another is set.
  return std::exchange(openFailures_[Index(advert.format())], std::nullopt);
}

void ScriptedAdNetwork::LoadBanner(BannerAdvert& banner) {
  ++bannerLoads_;
  lastBannerUnit_ = banner.unitId();
  MarkFilled(banner);
}

}  // namespace engine
