// The shared instance of a component class, reached through T::Instance. Two rules: most classes keep
// the first live instance and remove a newcomer's object; a few let the newest win. Either way the
// instance is cleared when its component is destroyed.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene.h"

namespace engine {

template <class T>
class SharedInstance {
 public:
  static inline T* Instance = nullptr;

 protected:
  SharedInstance() = default;
  ~SharedInstance() {
    if (registered_ != this) return;
    registered_ = nullptr;
    Instance = nullptr;
  }

  // Registers this component unless another live instance exists, in which case this component's
  // object is destroyed and false is returned; the caller then stops its own set-up.
  bool KeepFirstInstance() {
    T* self = static_cast<T*>(this);
    if (Instance && Instance != self && !Instance->gameObject().destroyed()) {
      Destroy(self->gameObject());
      return false;
    }
    Register(self);
    return true;
  }

  void TakeInstance() { Register(static_cast<T*>(this)); }

 private:
  void Register(T* self) {
    Instance = self;
    registered_ = this;
  }

  // Compared in the destructor, where the T part is already gone.
  static inline SharedInstance* registered_ = nullptr;
};

}  // namespace engine
