// The one running instance of an engine service (the scene, the settings store, input, audio...).
// The program or a test fixture owns the object; game code reaches it through Get().
#pragma once

#include <cassert>

namespace engine {

template <class T>
class Service {
 public:
  static T& Get() {
    assert(current_ && "engine service used before the program or test fixture created it");
    return static_cast<T&>(*current_);
  }
  static bool Exists() { return current_ != nullptr; }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  // Kept as the base: T is not built yet here, and casting down to it would be undefined.
  Service() {
    assert(!current_ && "only one instance of an engine service may exist at a time");
    current_ = this;
  }
  ~Service() { current_ = nullptr; }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace engine
