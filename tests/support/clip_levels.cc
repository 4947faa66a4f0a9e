/*
 * Measures 16-bit clips: their peak, the jumps between samples, and their gated loudness. For
 * loudness, samples are scaled to about one, passed through two filters in series, squared,
 * averaged over overlapping blocks, and the blocks are then gated twice. The filters remember
 * earlier samples, so each call makes new ones and feeds them in order.
 */
#include "support/clip_levels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <vector>

namespace testing_support {
namespace {

constexpr double kFullScale = 32767;

// A second-order section in direct form I, a0 normalised to 1.
struct Biquad {
  double b0, b1, b2, a1, a2;
  // The history follows the coefficients so that a braced list of five values sets those and
  // leaves the filter at rest.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two stages of K-weighting, their analogue prototypes taken to the clip's rate by the bilinear
// transform, so a 22050 Hz clip is weighted as a 48 kHz one would be.
Biquad HighShelf(int rate) {
  // The tangent pre-warps the corner frequency, so the bilinear transform leaves it in the same
  // place at each sample rate.
  const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
  const double q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
  const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
  const double q = 0.5003270373238773;
  const double a0 = 1 + k / q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double BlockLoudness(double meanSquare) {
  return -0.691 + 10 * std::log10(meanSquare);
}

}  // namespace

double PeakDb(std::span<const int16_t> samples) {
  int peak = 0;
  // The absolute value is taken as an int because 32768 does not fit in 16 bits; a sample of
  // -32768 reads slightly above 0 dB.
  for (int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return 20 * std::log10(peak / kFullScale);
}

int SeamStep(std::span<const int16_t> samples) {
  return samples.empty() ? 0 : std::abs(samples.front() - samples.back());
}

int StepWithin(std::span<const int16_t> samples, double share) {
  if (samples.size() < 2) return 0;
  std::vector<int> steps;
  for (size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
  // Five samples make four steps, and a share of 0.5 gives 0.5 * 3 = 1.5, cut to index 1 of the
  // sorted order. The share must lie between 0 and 1 to stay inside the vector.
  const auto at = steps.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(steps.size() - 1));
  std::nth_element(steps.begin(), at, steps.end());
  return *at;
}

double Loudness(std::span<const int16_t> samples, int sampleRate) {
  const auto block = static_cast<size_t>(std::lround(0.4 * sampleRate));
  const auto hop = static_cast<size_t>(std::lround(0.1 * sampleRate));
  std::vector<double> weighted(std::max(samples.size(), block), 0.0);
  Biquad shelf = HighShelf(sampleRate), highPass = HighPass(sampleRate);
  for (size_t i = 0; i < weighted.size(); ++i) {
    const double x = i < samples.size() ? samples[i] / kFullScale : 0;
    const double y = highPass(shelf(x));
    weighted[i] = y * y;
  }

  std::vector<double> blocks;
  // Whole blocks only: at 22050 Hz a block is 8820 samples and a hop 2205, so a tail shorter than
  // a hop is left out.
  for (size_t start = 0; start + block <= weighted.size(); start += hop) {
    double sum = 0;
    for (size_t i = start; i < start + block; ++i) sum += weighted[i];
    // A silent block comes out as minus infinity and fails this test.
    if (const double meanSquare = sum / block; BlockLoudness(meanSquare) > -70) blocks.push_back(meanSquare);
  }
  if (blocks.empty()) return -std::numeric_limits<double>::infinity();
  double sum = 0;
  for (double meanSquare : blocks) sum += meanSquare;
  const double relativeGate = BlockLoudness(sum / blocks.size()) - 10;
  double gatedSum = 0;
  size_t gated = 0;
  for (double meanSquare : blocks) {
    if (BlockLoudness(meanSquare) <= relativeGate) continue;
    gatedSum += meanSquare;
    ++gated;
  }
  // The loudest block is never below the mean, so it passes the relative gate and the divisor is
  // at least 1.
  return BlockLoudness(gatedSum / gated);
}

}  // namespace testing_support
