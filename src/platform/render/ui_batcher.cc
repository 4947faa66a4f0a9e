/*
 * Picks a draw call for each incoming quad by testing it against the quads kept since the last
 * Clear, so quads must be added in painting order.
 */
#include "platform/render/ui_batcher.h"

#include <algorithm>

namespace engine {
namespace {

// Touching edges count as overlapping, to stay on the safe side.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace

size_t UiBatcher::Add(int kind, uint32_t texture, Rect bounds) {
  size_t earliest = 0;
  for (const Quad& quad : quads_)
    if (quad.batch >= earliest && Overlap(bounds, quad.bounds)) earliest = quad.batch;
  size_t chosen = batches_.size();
  // With four calls and earliest at 1 this tries 3, 2, then 1; call 0 is out of reach.
  for (size_t batch = batches_.size(); batch-- > earliest;)
    if (batches_[batch].kind == kind && batches_[batch].texture == texture) {
      chosen = batch;
      break;
    }
  if (chosen == batches_.size()) batches_.push_back({kind, texture, bounds});
  quads_.push_back({chosen, bounds});
  return chosen;
}

}  // namespace engine
