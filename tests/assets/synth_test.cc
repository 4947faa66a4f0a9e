#include "assets/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>

#include "support/clip_levels.h"

namespace game::assets {
namespace {

using testing_support::SeamStep;
using testing_support::StepWithin;

// The amplitude of one frequency in the samples (a single bin of a Fourier transform), in dB
// relative to full scale.
double LevelAt(std::span<const int16_t> samples, double hz) {
  double re = 0, im = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double angle = 2 * std::numbers::pi * hz * static_cast<double>(i) / Synth::kRate;
    re += samples[i] * std::cos(angle);
    im += samples[i] * std::sin(angle);
  }
  return 20 * std::log10(2 * std::hypot(re, im) / samples.size() / 32767);
}

TEST(SynthTest, SquareAndSawCarryNoHarmonicsFoldedBackFromAboveTheLimit) {
  // At 3 kHz the fifth harmonic (15 kHz) lies past half the rate; summed naively it would fold back
  // to 22050 - 15000 = 7050 Hz, a whistle unrelated to the note.
  for (Wave wave : {Wave::Square, Wave::Saw}) {
    const auto clip = Synth(1).Tone(0, 1, 3000, 3000, 1, kSteady, wave).Make("tone", -1);
    EXPECT_GT(LevelAt(clip->samples(), 3000), -6) << static_cast<int>(wave);
    EXPECT_LT(LevelAt(clip->samples(), 7050), -80) << static_cast<int>(wave);
  }
}

TEST(SynthTest, MakeLevelsTheLargestSampleToTheGivenPeak) {
  const auto clip =
      Synth(0.2f).Tone(0, 0.2f, 440, 440, 7).Noise(0, 0.1f, {Filter::BandPass, 900, 900}, 3).Make("x", -6);
  EXPECT_NEAR(testing_support::PeakDb(clip->samples()), -6, 0.01);
}

TEST(SynthTest, ALoopOfFilteredNoiseRunsOnFromItsEndIntoItsStart) {
  // Slow noise moves little from sample to sample, so any seam would show as a jump.
  const NoiseBand rumble{Filter::LowPass, 60, 60};
  const auto loop = Synth::Loop(0.5f).Noise(0, 0.5f, rumble, 1, kSteady).Make("loop", -1);
  EXPECT_LE(SeamStep(loop->samples()), StepWithin(loop->samples(), 0.99));

  // The same layers as a one-shot start from silence and end wherever the noise has wandered.
  const auto oneShot = Synth(0.5f).Noise(0, 0.5f, rumble, 1, kSteady).Make("oneShot", -1);
  EXPECT_GT(SeamStep(oneShot->samples()), 4 * StepWithin(oneShot->samples(), 1));
}

}  // namespace
}  // namespace game::assets
