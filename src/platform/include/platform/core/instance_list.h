// Every live component of a class in the current context, in the order they were made, for the few
// that something visits all of each frame (the renderer its meshes and animators, the camera lookup
// its cameras): walking every component of the scene to pick them out cost more than the rest of a
// race frame.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/context.h"

namespace engine {

template <class T>
class InstanceList {
 public:
  InstanceList(const InstanceList&) = delete;
  InstanceList& operator=(const InstanceList&) = delete;

  static const std::vector<T*>& All() { return Context::Current().Get<Members>().all; }

 protected:
  // T's constructor passes itself: the pointer is kept, and only read once T is whole.
  explicit InstanceList(T* self) : self_(self), home_(&Context::Current()) {
    home_->Get<Members>().all.push_back(self);
  }
  ~InstanceList() {
    std::vector<T*>& all = home_->Get<Members>().all;
    all.erase(std::find(all.begin(), all.end(), self_));
  }

 private:
  struct Members {
    std::vector<T*> all;
  };

  T* self_;
  // Left in the context it joined, whichever is current when it goes.
  Context* home_;
};

}  // namespace engine
