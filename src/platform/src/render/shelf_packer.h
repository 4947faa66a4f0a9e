// Hands out rectangles of a square texture in rows ("shelves") of like heights, and takes back freed
// ones for reuse. The label atlas keeps every label's text in one texture with it, so the whole HUD's
// text goes out in one draw call.
#pragma once

#include <vector>

namespace engine {

class ShelfPacker {
 public:
  struct Slot {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  // Empties the texture, which is now `side` texels square.
  void Reset(int side);
  // A free rectangle at least this large, or false when none is left. Sizes are rounded up a little,
  // so a label whose text grows by a digit mostly keeps its slot.
  bool Allocate(int width, int height, Slot& slot);
  void Free(const Slot& slot);

  int side() const { return side_; }

 private:
  struct Shelf {
    int y;
    int height;
    int used;  // texels taken from the left
  };

  int side_ = 0;
  int bottom_ = 0;  // the first row below every shelf
  std::vector<Shelf> shelves_;
  std::vector<Slot> freed_;
};

}  // namespace engine
