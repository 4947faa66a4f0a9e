// Sorts the UI's quads into draw calls without changing the picture. Pixels a quad shares with an
// earlier one must be drawn after it; any other order gives the same picture. So a quad joins the
// last call of its kind that comes no earlier than the last call it overlaps, and starts a call of
// its own where there is none.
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

  void Clear() {
    batches_.clear();
    quads_.clear();
  }
  // The index of the call the quad goes in.
  size_t Add(int kind, uint32_t texture, Rect bounds);
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  struct Quad {
    size_t batch;
    Rect bounds;
  };
  std::vector<Batch> batches_;
  std::vector<Quad> quads_;
};

}  // namespace engine
