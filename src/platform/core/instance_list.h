// Every live component of a class, in the order they were made, for the few that something visits
// all of each frame (the renderer its meshes and animators, the camera lookup its cameras): walking
// every component of the scene to pick them out cost more than the rest of a race frame.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class InstanceList {
 public:
  InstanceList(const InstanceList&) = delete;
  InstanceList& operator=(const InstanceList&) = delete;

  static const std::vector<T*>& All() { return all_; }

 protected:
  // T's constructor passes itself: the pointer is kept, and only read once T is whole.
  explicit InstanceList(T* self) : self_(self) { all_.push_back(self); }
  ~InstanceList() { all_.erase(std::find(all_.begin(), all_.end(), self_)); }

 private:
  T* self_;
  static inline std::vector<T*> all_;
};

}  // namespace engine
