// Reads back the PNG files the game writes, through SDL_image as any viewer would decode them, so tests
// can look at what was drawn pixel by pixel.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

namespace render_testing {

struct StoredPng {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> pixels;  // RGBA rows, top first
  std::string error;            // empty when the file read cleanly

  const uint8_t* At(uint32_t x, uint32_t y) const {
    return &pixels[(static_cast<size_t>(y) * width + x) * 4];
  }
};

inline StoredPng ReadStoredPngFile(const std::string& path) {
  StoredPng png;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    png.error = "cannot read " + path + ": " + IMG_GetError();
    return png;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    png.error = std::string("cannot convert ") + path + ": " + SDL_GetError();
    return png;
  }
  png.width = static_cast<uint32_t>(rgba->w);
  png.height = static_cast<uint32_t>(rgba->h);
  const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    const uint8_t* row = bytes + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
    png.pixels.insert(png.pixels.end(), row, row + static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return png;
}

// What a picture that could not be drawn reads as.
inline StoredPng NoPicture(std::string why) {
  StoredPng png;
  png.error = std::move(why);
  return png;
}

}  // namespace render_testing
