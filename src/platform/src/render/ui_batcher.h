// Sorts the UI's quads into draw calls without changing the picture. Pixels a quad shares with an
// earlier one must be drawn after it; any other order gives the same picture. So a quad joins the
// last call of its kind that comes no earlier than the last call it overlaps, and starts a call of
// its own where there is none. A call is judged by the rectangle around its quads and, where that
// one is crossed, by its quads themselves while it has few: a rectangle around a HUD's corners soon
// spans the screen, and every call it costs is a change of program, which a software rasteriser
// pays for dearly.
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
    calls_.clear();
    quads_.clear();
  }
  // The index of the call the quad goes in.
  size_t Add(int kind, uint32_t texture, Rect bounds);
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  // Past this many quads a call is judged by its rectangle alone, so the work stays linear.
  static constexpr int kQuadsLooked = 16;

  struct Quad {
    Rect bounds;
    int previous;  // the call's quad before this one, or -1
  };
  struct Calls {
    int lastQuad = -1;
    int quads = 0;
  };

  bool Overlaps(size_t batch, const Rect& bounds) const;

  std::vector<Batch> batches_;
  std::vector<Calls> calls_;  // beside batches_
  std::vector<Quad> quads_;
};

}  // namespace engine
