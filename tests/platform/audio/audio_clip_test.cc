#include "platform/audio/audio_clip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(AudioClipTest, FloatSamplesBecomeSixteenBitClippedWithNanAsSilence) {
  const std::vector<float> samples = {0, 0.5f, 1, -1, 2, -7, std::nanf("")};
  const AudioClip clip("tone", samples, 8000);
  // Samples are clipped to -1..1 and scaled by 32767: 0.5 gives 16383.5, rounded to 16384, and -7
  // gives -32767.
  EXPECT_THAT(clip.samples(), ElementsAre(0, 16384, 32767, -32767, 32767, -32767, 0));
}

TEST(AudioClipTest, LengthIsSamplesOverTheRate) {
  EXPECT_DOUBLE_EQ(AudioClip("half", std::vector<int16_t>(22050), 44100).length(), 0.5);
  EXPECT_DOUBLE_EQ(AudioClip("empty", std::vector<int16_t>(), 44100).length(), 0);
}

// A clip given its recipe runs it on first use, and holds what a clip made from the same floats at
// once holds.
TEST(AudioClipTest, ARecipeRunsOnFirstUseAndGivesWhatTheFloatsWouldHave) {
  const std::vector<float> floats = {0, 0.25f, -0.5f, 3, std::nanf("")};
  int runs = 0;
  const AudioClip later("later", 8000, [&] {
    ++runs;
    return floats;
  });
  EXPECT_FALSE(later.made());
  EXPECT_EQ(runs, 0);
  EXPECT_DOUBLE_EQ(later.length(), 5.0 / 8000);
  EXPECT_TRUE(later.made());
  const AudioClip now("now", floats, 8000);
  EXPECT_TRUE(now.made());
  EXPECT_THAT(later.samples(), ElementsAreArray(now.samples()));
  EXPECT_EQ(runs, 1);
}

// The simulator's threads share the game's clips: the first to ask makes it, once.
TEST(AudioClipTest, ARecipeRunsOnceWhicheverThreadAsksFirst) {
  std::atomic<int> runs = 0;
  const AudioClip later("later", 8000, [&] {
    ++runs;
    return std::vector<float>(800, 0.5f);
  });
  std::vector<std::thread> askers;
  for (int i = 0; i < 4; ++i) askers.emplace_back([&later] { EXPECT_EQ(later.samples().size(), 800u); });
  for (std::thread& asker : askers) asker.join();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace engine
