/*
 * A handle that passes its work to the network and must be destroyed before it. Destroying it
 * while it shows also ends the showing.
 */
#include "platform/ads/full_screen_advert.h"

#include <utility>

#include "platform/ads/ad_network.h"

namespace engine {

FullScreenAdvert::FullScreenAdvert(AdNetwork& network, uint64_t id, AdFormat format, std::string unitId,
                                   std::string responseText)
    : network_(network),
      id_(id),
      format_(format),
      unitId_(std::move(unitId)),
      responseText_(std::move(responseText)) {
  // Runs in the body, once the id and format the network reads are set.
  network_.Register(*this);
}

FullScreenAdvert::~FullScreenAdvert() {
  network_.Forget(*this);
}

bool FullScreenAdvert::CanShow() const {
  return network_.CanShow(*this);
}

void FullScreenAdvert::Open(std::function<void()> earned) {
  network_.Open(*this, std::move(earned));
}

}  // namespace engine
