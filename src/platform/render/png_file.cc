/*
 * Wraps the caller's RGBA pixels in an SDL surface without copying them and has SDL_image write
 * that surface as a PNG; each failure logs one line and returns false.
 */
#include "platform/render/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/log.h"

namespace engine {

bool WritePngFile(const std::string& path, int width, int height, std::span<const uint8_t> rgba) {
  // The sides are checked first, so the casts to size_t never see a negative number; a 2x3 image
  // must bring 24 bytes.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Log::Error("Cannot write " + path + ": the image's pixels do not match its size");
    return false;
  }
  // SDL only reads the pixels to save them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("Cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!written) Log::Error("Cannot write " + path + ": " + IMG_GetError());
  return written;
}

}  // namespace engine
