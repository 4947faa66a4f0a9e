#include "platform/render/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/system/plain_file.h"

namespace engine {
namespace {

// SDL_image writes through a stream; this one gathers the bytes in memory, so the file itself is
// written, and every write to it checked, in one place.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

int FreeStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

// Nothing, after one error line, when SDL cannot encode the pixels.
std::optional<std::string> EncodePng(const std::string& path, int width, int height,
                                     std::span<const uint8_t> rgba) {
  // SDL only reads the pixels to save them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* stream = surface ? SDL_AllocRW() : nullptr;
  if (!stream) {
    if (surface) SDL_FreeSurface(surface);
    Log::Error("Cannot write " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  std::string bytes;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->write = AppendToString;
  stream->close = FreeStream;
  stream->hidden.unknown.data1 = &bytes;
  const bool encoded = IMG_SavePNG_RW(surface, stream, 1) == 0;
  SDL_FreeSurface(surface);
  if (!encoded) {
    Log::Error("Cannot write " + path + ": " + IMG_GetError());
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

bool WritePngFile(const std::string& path, int width, int height, std::span<const uint8_t> rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Log::Error("Cannot write " + path + ": the image's pixels do not match its size");
    return false;
  }
  const std::optional<std::string> bytes = EncodePng(path, width, height, rgba);
  return bytes && WritePlainFile(path, *bytes);
}

}  // namespace engine
