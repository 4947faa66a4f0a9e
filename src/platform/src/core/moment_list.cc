/*
 * Keeps running components sorted by RunsBefore and drops stopped ones together between passes, so
 * a pass can go on while components start and stop.
 */
#include "core/moment_list.h"

#include <algorithm>
#include <cassert>

namespace engine {

void MomentList::Add(Component& component) {
  const auto place = std::lower_bound(entries_.begin(), entries_.end(), &component, RunsBefore);
  if (place != entries_.end() && *place == &component) return;  // still listed from an earlier run
  const auto index = static_cast<size_t>(place - entries_.begin());
  entries_.insert(place, &component);
  // The insertion moved the visited component up by one: with the cursor at 3, an entry placed at
  // 2 or 3 pushes it to 4. Without this step it would be visited twice.
  if (visiting_ && index <= cursor_) ++cursor_;
}

void MomentList::Prune() {
  assert(!visiting_ && "entries are dropped between passes only");
  if (!stale_) return;
  stale_ = false;
  std::erase_if(entries_, [](const Component* component) { return !component->running(); });
}

}  // namespace engine
