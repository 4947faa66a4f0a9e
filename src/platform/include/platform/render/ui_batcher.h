// Sorts the UI's quads into draw calls without changing the picture. Pixels a quad shares with an
// earlier one must be drawn after it; any other order gives the same picture. So a quad joins the
// last call of its kind that comes no earlier than the last call it overlaps, and starts a call of
// its own where there is none. A call is judged by the one rectangle around its quads, so a quad
// costs a look at each call rather than at every quad before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ui/rect.h"

namespace engine {

class UiBatcher {
 public:
  struct Batch {
    int kind;
    uint32_t texture;
    // Covers every quad of the call.
    Rect bounds;
  };

  void Clear() { batches_.clear(); }
  // The index of the call the quad goes in.
  size_t Add(int kind, uint32_t texture, Rect bounds);
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  std::vector<Batch> batches_;
};

}  // namespace engine
