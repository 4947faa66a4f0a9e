/*
 * Packs rectangles into a square by trying a freed slot first, then room at the right of a shelf,
 * then a new shelf below the others. Reset must give the side before Allocate can succeed.
 */
#include "render/shelf_packer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kWidthStep = 16;
constexpr int kHeightStep = 4;
// A freed slot serves a shorter label only this much shorter, so tall slots are not spent on
// one-line texts.
constexpr int kHeightSlack = 8;

// For example, 33 with a step of 16 becomes 48, while 32 stays 32.
int RoundUp(int value, int step) {
  return (value + step - 1) / step * step;
}

}  // namespace

void ShelfPacker::Reset(int side) {
  side_ = side;
  bottom_ = 0;
  shelves_.clear();
  freed_.clear();
}

bool ShelfPacker::Allocate(int width, int height, Slot& slot) {
  width = RoundUp(width, kWidthStep);
  height = RoundUp(height, kHeightStep);
  if (width > side_ || height > side_) return false;
  const auto reused = std::find_if(freed_.begin(), freed_.end(), [&](const Slot& free) {
    return free.width >= width && free.height >= height && free.height <= height + kHeightSlack;
  });
  if (reused != freed_.end()) {
    // The slot is handed over whole with its own size, which may exceed the request.
    slot = *reused;
    freed_.erase(reused);
    return true;
  }
  for (Shelf& shelf : shelves_) {
    // Rounded heights must match exactly, so a shelf wastes no rows.
    if (shelf.height != height || side_ - shelf.used < width) continue;
    slot = {shelf.used, shelf.y, width, height};
    shelf.used += width;
    return true;
  }
  if (side_ - bottom_ < height) return false;
  shelves_.push_back({bottom_, height, width});
  slot = {0, bottom_, width, height};
  bottom_ += height;
  return true;
}

void ShelfPacker::Free(const Slot& slot) {
  freed_.push_back(slot);
}

}  // namespace engine
