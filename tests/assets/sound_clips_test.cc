#include "assets/sound_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "support/clip_levels.h"

namespace game::assets {
namespace {

using testing_support::Loudness;
using testing_support::PeakDb;

std::vector<int16_t> Sine(double hz, double seconds, double amplitude, int rate) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(
        std::lround(32767 * amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate)));
  return samples;
}

std::vector<int16_t> Joined(std::vector<int16_t> first, const std::vector<int16_t>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The meter the clips are held to gives the figures of the broadcast loudness standard.
TEST(ClipLevelsTest, MeasuresLoudnessAsTheBroadcastStandardDoes) {
  struct Case {
    const char* what;
    std::vector<int16_t> samples;
    int rate;
    double lufs;
  };
  const Case cases[] = {
      {"1 kHz at full scale", Sine(1000, 2, 1, 48000), 48000, -3.01},
      {"1 kHz at full scale, at the clips' rate", Sine(1000, 2, 1, 22050), 22050, -3.01},
      {"1 kHz 20 dB down", Sine(1000, 2, 0.1, 22050), 22050, -23.01},
      {"20 Hz, which the ear hears 14 dB less", Sine(20, 2, 1, 22050), 22050, -16.93},
      {"100 ms of 1 kHz, counted as 400 ms", Sine(1000, 0.1, 1, 22050), 22050, -9.03},
      // The quiet tail is gated out; the blocks straddling the drop still count.
      {"1 s loud, then 3 s 20 dB down", Joined(Sine(1000, 1, 1, 22050), Sine(1000, 3, 0.1, 22050)), 22050,
       -3.72},
  };
  for (const Case& c : cases) EXPECT_NEAR(Loudness(c.samples, c.rate), c.lufs, 0.05) << c.what;
  EXPECT_NEAR(PeakDb(Sine(1000, 0.1, 0.5, 22050)), -6.02, 0.01);
}

class SoundClipTest : public ::testing::TestWithParam<MixedClip> {
 protected:
  const engine::AudioClip& clip() const { return *GetParam().clip; }
  std::span<const int16_t> samples() const { return clip().samples(); }
};

TEST_P(SoundClipTest, PeaksAtLeastOneDecibelBelowFullScale) {
  // A full-scale sample clips in the mixer; a decibel of headroom also keeps resampling overshoot
  // out of it.
  EXPECT_LE(PeakDb(samples()), -1.0);
}

TEST_P(SoundClipTest, StartsAndEndsInSilenceOrJoinsItsOwnStart) {
  const std::span<const int16_t> all = samples();
  ASSERT_GT(all.size(), 2u);
  if (GetParam().clip == Sounds().engineLoop) {
    // A loop plays its first sample after its last: that step is no larger than the steps inside.
    EXPECT_LE(testing_support::SeamStep(all), testing_support::StepWithin(all, 0.99));
    return;
  }
  const auto tail = all.last(static_cast<size_t>(clip().sampleRate() / 200));
  EXPECT_LT(PeakDb(all.first(1)), -40) << "a clip that starts away from silence clicks";
  EXPECT_LT(PeakDb(tail), -40) << "the last 5 ms are still sounding: the clip stops dead";
}

TEST_P(SoundClipTest, IsAsLoudAsItsKindInTheMix) {
  const MixedClip& mixed = GetParam();
  const double heard = Loudness(samples(), clip().sampleRate()) + 20 * std::log10(mixed.volume);
  EXPECT_GE(heard, mixed.loudness.low);
  EXPECT_LE(heard, mixed.loudness.high);
}

// Clips are synthesised when first asked for, in whatever order a session plays them: no clip may
// depend on which was made before it.
TEST(SoundClipsTest, EachClipIsTheSameWhicheverIsMadeFirst) {
  const SoundClips inOrder = BuildSounds();
  for (const MixedClip& sound : inOrder.every) sound.clip->Make();
  const SoundClips backwards = BuildSounds();
  for (const MixedClip& sound : backwards.every) EXPECT_FALSE(sound.clip->made()) << sound.clip->name();
  for (size_t i = backwards.every.size(); i-- > 0;) backwards.every[i].clip->Make();

  ASSERT_EQ(inOrder.every.size(), backwards.every.size());
  for (size_t i = 0; i < inOrder.every.size(); ++i) {
    const std::span<const int16_t> a = inOrder.every[i].clip->samples(),
                                   b = backwards.every[i].clip->samples();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << inOrder.every[i].clip->name();
  }
}

// What a window does between frames: one clip a call until every one of the game's clips is made.
TEST(SoundClipsTest, MakingTheNextSoundOneAtATimeMakesThemAll) {
  size_t calls = 0;
  while (MakeNextSound()) ASSERT_LE(++calls, Sounds().every.size());
  for (const MixedClip& sound : Sounds().every) EXPECT_TRUE(sound.clip->made()) << sound.clip->name();
  EXPECT_FALSE(MakeNextSound());
}

INSTANTIATE_TEST_SUITE_P(Every, SoundClipTest, ::testing::ValuesIn(Sounds().every),
                         [](const ::testing::TestParamInfo<MixedClip>& info) {
                           return info.param.clip->name();
                         });

}  // namespace
}  // namespace game::assets
