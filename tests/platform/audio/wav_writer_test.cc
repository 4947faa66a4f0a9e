/*
 * Writes a clip to disk and reads the bytes back to check the WAV header and samples field by
 * field, then checks that a failed write returns false and logs one error. The fixture clears the
 * log before each test and removes the temporary folder after it.
 */
#include "platform/audio/wav_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Puts the bytes together from the last to the first: 0x22 0x56 in the file gives 0x5622, which is
// 22050.
uint32_t LittleEndian(const std::vector<unsigned char>& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

std::string Text(const std::vector<unsigned char>& bytes, size_t at) {
  return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

class WavWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::ClearCaptured(); }
  void TearDown() override { fs::remove_all(folder); }

  // The process id keeps runs side by side apart. The folder is only named here; a test that needs
  // it creates it.
  fs::path folder = fs::temp_directory_path() / ("jetlane-wav-" + std::to_string(getpid()));
};

TEST_F(WavWriterTest, WritesASixteenBitMonoFileOfTheClip) {
  fs::create_directories(folder);
  const fs::path file = folder / "click.wav";
  const AudioClip clip("click", std::vector<int16_t>{0, 1, -1, 32767, -32768}, 22050);

  ASSERT_TRUE(WriteWav(clip, file));
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};

  // A header of 44 bytes, then five samples of two bytes. The assertion also guards the reads
  // below, which index without a bounds check.
  ASSERT_EQ(bytes.size(), 44u + 10u);
  EXPECT_EQ(Text(bytes, 0), "RIFF");
  // The size leaves out the tag and the field itself: 54 - 8 = 46.
  EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(Text(bytes, 8), "WAVE");
  EXPECT_EQ(Text(bytes, 12), "fmt ");
  EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u) << "PCM";
  EXPECT_EQ(LittleEndian(bytes, 22, 2), 1u) << "mono";
  EXPECT_EQ(LittleEndian(bytes, 24, 4), 22050u);
  EXPECT_EQ(LittleEndian(bytes, 28, 4), 44100u) << "bytes per second";
  EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u) << "bits per sample";
  EXPECT_EQ(Text(bytes, 36), "data");
  EXPECT_EQ(LittleEndian(bytes, 40, 4), 10u);
  const std::vector<uint32_t> samples = {LittleEndian(bytes, 44, 2), LittleEndian(bytes, 46, 2),
                                         LittleEndian(bytes, 48, 2), LittleEndian(bytes, 50, 2),
                                         LittleEndian(bytes, 52, 2)};
  // The samples are read back as unsigned, so -1 appears as 0xFFFF and -32768 as 0x8000.
  EXPECT_EQ(samples, (std::vector<uint32_t>{0x0000, 0x0001, 0xFFFF, 0x7FFF, 0x8000}));
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(WavWriterTest, AFileThatCannotBeWrittenIsReportedOnce) {
  const AudioClip clip("click", std::vector<int16_t>(10), 22050);
  EXPECT_FALSE(WriteWav(clip, folder / "missing folder" / "click.wav"));
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace engine
