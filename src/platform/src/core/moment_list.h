// The components one moment visits: those whose class overrides it, listed while they run (started,
// enabled, on an object active in the hierarchy and not marked for destruction), by execution rank,
// then creation. A frame so walks only the components it calls, however many wait switched off in
// pools. A component that stops running keeps its entry, skipped, until the pass ends; one that runs
// again meanwhile keeps its place.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/component.h"

namespace engine {

class MomentList {
 public:
  // Lists a running component in its place. During a pass, one placed before the component being
  // visited waits for the next pass; one placed after it is visited in this one, as a walk over every
  // component in order would do.
  void Add(Component& component);
  // A component left running; its entry goes when no pass is under way.
  void NoteStopped() { stale_ = true; }

  template <class Visit>
  void ForEach(Visit visit) {
    visiting_ = true;
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
      Component& component = *entries_[cursor_];
      if (component.running()) visit(component);
    }
    visiting_ = false;
    Prune();
  }

  // Drops the entries of components no longer running; the scene calls it before deleting any.
  void Prune();

 private:
  std::vector<Component*> entries_;
  size_t cursor_ = 0;
  bool visiting_ = false;
  bool stale_ = false;
};

}  // namespace engine
