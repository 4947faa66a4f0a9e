#include "ads/local_ad_view.h"

#include <cmath>

#include "platform/core/number_text.h"
#include "platform/ui/label.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s add up to a shade over or under one second as floats.
constexpr float kEndTolerance = 1e-4f;
constexpr float kEndedFontSize = 96;

}  // namespace

LocalAdView::~LocalAdView() {
  if (gone) gone();
}

void LocalAdView::Advance(float realSeconds) {
  if (!countdown || secondsLeft <= 0) return;
  // An advert runs in the player's time, whatever the game does with its own clock.
  secondsLeft -= realSeconds;
  if (secondsLeft > kEndTolerance) {
    countdown->SetText(IntText(static_cast<long long>(std::ceil(secondsLeft - kEndTolerance))));
    return;
  }
  secondsLeft = 0;
  countdown->SetText(endedText);
  // A line of words, not a digit: sized to sit on one line where the count stood.
  countdown->fontSize = kEndedFontSize;
  if (countdownEnded) countdownEnded();
}

}  // namespace engine
