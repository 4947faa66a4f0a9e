// The mode of a run as "mod" stores it, and what each mode means. Any stored value other than the
// three is a case of its own: no mission and no oncoming traffic, as one-way, yet its best score is
// kept as two-way's.
#pragma once

#include <optional>

#include "services/settings_keys.h"

namespace game {

enum class RunMode { Career, OneWay, TwoWay, Other };

constexpr RunMode RunModeOf(int mod) {
  switch (mod) {
    case 0:
      return RunMode::Career;
    case 1:
      return RunMode::OneWay;
    case 2:
      return RunMode::TwoWay;
    default:
      return RunMode::Other;
  }
}

// The career's mission: its countdown, gates, stars and the near miss that buys time.
constexpr bool HasMission(RunMode mode) {
  return mode == RunMode::Career;
}

// Lanes 3 and 4 bring traffic the other way from the start (career levels add it later themselves).
constexpr bool HasOncomingTraffic(RunMode mode) {
  return mode == RunMode::TwoWay;
}

// Where an endless run's best score is kept; the career keeps levels instead.
constexpr std::optional<IntKey> BestScoreKey(RunMode mode) {
  if (mode == RunMode::Career) return std::nullopt;
  return mode == RunMode::OneWay ? kBest1.key : kBest2.key;
}

}  // namespace game
