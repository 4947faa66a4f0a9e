/*
 * Ties a banner to its network, which must outlive it because the destructor calls back into
 * Forget.
 */
#include "platform/ads/banner_advert.h"

#include <utility>

#include "platform/ads/ad_network.h"

namespace engine {

BannerAdvert::BannerAdvert(AdNetwork& network, uint64_t id, std::string unitId)
    : network_(network), id_(id), unitId_(std::move(unitId)) {}

BannerAdvert::~BannerAdvert() {
  network_.Forget(*this);
}

void BannerAdvert::Load() {
  network_.LoadBanner(*this);
}

}  // namespace engine
