/*
 * Checks WritePngFile through real files: each image is written to the test folder, decoded
 * through SDL_image and compared pixel by pixel. It also bounds the file size of a flat image,
 * which fails if the data is stored uncompressed, and checks that rejected input returns false
 * with one log line each.
 */
#include "platform/render/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "stored_png.h"

namespace engine {
namespace {

using render_testing::ReadStoredPngFile;
using render_testing::StoredPng;

std::vector<uint8_t> Gradient(int width, int height) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      rgba.insert(rgba.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y),
                               static_cast<uint8_t>(255 - (x & 7))});
  return rgba;
}

std::string TempFile(const std::string& name) {
  // Joining through a path works whether or not the test folder's name ends in a separator.
  return (std::filesystem::path(::testing::TempDir()) / name).string();
}

TEST(PngFileTest, ImagesReadBackToTheirPixelsAndAreCompressed) {
  for (auto [width, height] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{301, 130}}) {
    const std::vector<uint8_t> rgba = Gradient(width, height);
    const std::string file = TempFile("png-" + std::to_string(width) + ".png");
    ASSERT_TRUE(WritePngFile(file, width, height, rgba));
    const StoredPng read = ReadStoredPngFile(file);
    ASSERT_EQ(read.error, "") << width << "x" << height;
    EXPECT_EQ(read.width, static_cast<uint32_t>(width));
    EXPECT_EQ(read.height, static_cast<uint32_t>(height));
    EXPECT_EQ(read.pixels, rgba) << width << "x" << height;
  }
  // A screen of one colour, as a screenshot's sky is, takes a small share of its raw size.
  const std::vector<uint8_t> flat(1280 * 720 * 4, 200);
  const std::string file = TempFile("flat.png");
  ASSERT_TRUE(WritePngFile(file, 1280, 720, flat));
  // The raw image is 1280 * 720 * 4 = 3686400 bytes, so the file has to stay under 73728.
  EXPECT_LT(std::filesystem::file_size(file), flat.size() / 50);
}

TEST(PngFileTest, UnusableImagesAndFilesFailWithOneLogLineEach) {
  Log::ClearCaptured();
  const std::vector<uint8_t> pixel = {1, 2, 3, 4};
  EXPECT_FALSE(WritePngFile("/nonexistent-folder/shot.png", 1, 1, pixel));
  // Two pixels need 8 bytes and only 4 are given.
  EXPECT_FALSE(WritePngFile(TempFile("bad.png"), 2, 1, pixel));
  EXPECT_FALSE(WritePngFile(TempFile("empty.png"), 0, 4, {}));
  ASSERT_EQ(Log::Captured().size(), 3u);
  EXPECT_NE(Log::Captured()[0].text.find("/nonexistent-folder/shot.png"), std::string::npos);
  // An image of the wrong size must be turned down without leaving a file behind.
  EXPECT_FALSE(std::filesystem::exists(TempFile("bad.png")));
}

}  // namespace
}  // namespace engine
