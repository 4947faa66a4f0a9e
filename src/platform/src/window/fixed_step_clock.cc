#include "platform/window/fixed_step_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sixty passes of 1/60 s, or 144 of 1/144 s, add up to a shade under one second as doubles.
constexpr double kTolerance = 1e-9;

}  // namespace

int FixedStepClock::Advance(double realSeconds) {
  banked_ += std::max(realSeconds, 0.0);
  const int due = static_cast<int>(std::floor((banked_ + kTolerance) / kStep));
  banked_ = std::max(banked_ - due * kStep, 0.0);
  if (due <= kMaxSteps) return due;
  banked_ = 0;
  return kMaxSteps;
}

}  // namespace engine
