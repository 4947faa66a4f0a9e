/*
 * Gives each quad the index of a draw call, searching the calls from newest to oldest. With a
 * plain call 0 and a text call 1, a plain quad clear of call 1 joins call 0, but one that overlaps
 * it starts call 2.
 */
#include "render/ui_batcher.h"

#include <glm/common.hpp>

namespace engine {
namespace {

// Touching edges count as overlapping, to stay on the safe side.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

Rect Union(const Rect& a, const Rect& b) {
  const glm::vec2 min = glm::min(a.min(), b.min()), max = glm::max(a.max(), b.max());
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

bool UiBatcher::Overlaps(size_t batch, const Rect& bounds) const {
  if (!Overlap(bounds, batches_[batch].bounds)) return false;
  const Calls& call = calls_[batch];
  // Too many quads to walk, so crossing the rectangle counts as an overlap; that can cost a call
  // but not the order.
  if (call.quads > kQuadsLooked) return true;
  // A call's quads lie scattered among the others, so they are followed by index from the newest
  // back to -1.
  for (int quad = call.lastQuad; quad >= 0; quad = quads_[static_cast<size_t>(quad)].previous)
    if (Overlap(bounds, quads_[static_cast<size_t>(quad)].bounds)) return true;
  return false;
}

size_t UiBatcher::Add(int kind, uint32_t texture, Rect bounds) {
  size_t batch = batches_.size();
  // Back to the last call it overlaps, looking for one of its kind on the way.
  size_t joinable = batches_.size();
  while (batch-- > 0) {
    const Batch& candidate = batches_[batch];
    // Checked before the overlap, so the very call the quad overlaps can still take it.
    if (joinable == batches_.size() && candidate.kind == kind && candidate.texture == texture)
      joinable = batch;
    if (Overlaps(batch, bounds)) break;
  }
  if (joinable == batches_.size()) {
    batches_.push_back({kind, texture, bounds});
    calls_.push_back({});
  } else {
    batches_[joinable].bounds = Union(batches_[joinable].bounds, bounds);
  }
  Calls& call = calls_[joinable];
  quads_.push_back({bounds, call.lastQuad});
  call.lastQuad = static_cast<int>(quads_.size() - 1);
  ++call.quads;
  return joinable;
}

}  // namespace engine
