// The small values the advertising interface speaks in: the kinds of advert, who they may be aimed
// at, and why one could not be had.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class AdFormat : uint8_t { Banner, Interstitial, Rewarded };

// The most mature content an advert may carry, from general audiences up.
enum class ContentRating : uint8_t { General, ParentalGuidance, Teen, MatureAudience };

// Who the adverts may be aimed at; applies to every load after it is set.
struct AdAudience {
  bool childDirected = false;
  ContentRating maxRating = ContentRating::MatureAudience;
};

// Why a load brought no advert or an advert could not open, in words fit for the log.
struct AdError {
  std::string text;
};

}  // namespace engine
