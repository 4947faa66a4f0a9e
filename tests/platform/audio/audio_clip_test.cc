/*
 * Checks how a clip turns float samples into 16-bit ones and works out its length in seconds.
 */
#include "platform/audio/audio_clip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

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

}  // namespace
}  // namespace engine
