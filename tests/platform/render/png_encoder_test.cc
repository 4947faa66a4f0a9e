/*
 * Checks the PNG encoder by decoding its output and comparing size, format and pixels with the
 * source image. Gradient supplies images whose pixels differ by position, so swapped rows, columns
 * or channels would show up. The failure test covers both the in-memory call, which returns no
 * bytes, and the file call, which returns false and logs.
 */
#include "platform/render/png_encoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "stored_png.h"

namespace engine {
namespace {

using render_testing::ReadStoredPng;
using render_testing::StoredPng;

std::vector<uint8_t> Gradient(int width, int height) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      rgba.insert(rgba.end(),
                  {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), 255});
  // Coordinates wrap at 256: in the 301 pixel wide image, x = 300 is stored as 44.
  return rgba;
}

TEST(PngEncoderTest, ImagesDecodeToTheirPixels) {
  // 1x1, a one-block image, and one whose data spans several stored blocks with a short last one.
  for (auto [width, height] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{301, 130}}) {
    const std::vector<uint8_t> rgba = Gradient(width, height);
    const StoredPng d = ReadStoredPng(EncodePng(width, height, rgba));
    ASSERT_EQ(d.error, "") << width << "x" << height;
    EXPECT_EQ(d.width, static_cast<uint32_t>(width));
    EXPECT_EQ(d.height, static_cast<uint32_t>(height));
    // The header bytes after width and height: 8 bits a channel, colour type 6 for RGBA, then the
    // standard compression and filter methods and no interlacing.
    EXPECT_EQ(d.ihdrTail, (std::vector<uint8_t>{8, 6, 0, 0, 0}));
    EXPECT_EQ(d.pixels, rgba) << width << "x" << height;
  }
}

TEST(PngEncoderTest, DataExactlyFillingStoredBlocksEndsCleanly) {
  // One pixel a row is 5 bytes with its filter byte, so 26214 rows are exactly two full blocks.
  const int width = 1, height = 2 * 65535 / 5;
  const std::vector<uint8_t> rgba = Gradient(width, height);
  const StoredPng d = ReadStoredPng(EncodePng(width, height, rgba));
  ASSERT_EQ(d.error, "");
  EXPECT_EQ(d.pixels, rgba);
}

TEST(PngEncoderTest, UnusableImagesAndFilesFailWithOneLogLine) {
  EXPECT_TRUE(EncodePng(0, 4, {}).empty());
  // A 2x2 RGBA image needs 16 bytes, so 15 is one short.
  EXPECT_TRUE(EncodePng(2, 2, std::vector<uint8_t>(15)).empty());

  // Cleared here so that the count below covers just the two failed file writes.
  Log::ClearCaptured();
  const std::vector<uint8_t> pixel = {1, 2, 3, 4};
  EXPECT_FALSE(WritePngFile("/nonexistent-folder/shot.png", 1, 1, pixel));
  EXPECT_FALSE(WritePngFile(::testing::TempDir() + "/bad.png", 2, 1, pixel));
  ASSERT_EQ(Log::Captured().size(), 2u);
  EXPECT_NE(Log::Captured()[0].text.find("/nonexistent-folder/shot.png"), std::string::npos);

  const std::string path = ::testing::TempDir() + "/good.png";
  EXPECT_TRUE(WritePngFile(path, 1, 1, pixel));
  // The PNG signature alone takes 8 bytes, so a larger file holds something after it.
  EXPECT_GT(std::filesystem::file_size(path), 8u);
}

}  // namespace
}  // namespace engine
