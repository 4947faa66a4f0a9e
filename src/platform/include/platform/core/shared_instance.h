// The shared instance of a component class in the current context, reached through T::Instance. Two
// rules: most classes keep the first live instance and remove a newcomer's object; a few let the
// newest win. Either way the instance is cleared when its component is destroyed.
#pragma once

#include <cassert>

#include "platform/core/component.h"
#include "platform/core/context.h"
#include "platform/core/scene.h"

namespace engine {

template <class T>
class SharedInstance {
 public:
  // Reads as the pointer it stands for: the instance of the context current where it is read.
  class CurrentInstance {
   public:
    operator T*() const { return Held().instance; }
    T* operator->() const { return &**this; }
    T& operator*() const {
      T* instance = *this;
      assert(instance && "no shared instance of this class in the current scene");
      return *instance;
    }
  };
  static inline const CurrentInstance Instance{};

 protected:
  SharedInstance() = default;
  ~SharedInstance() {
    if (!home_) return;
    Slot& slot = home_->Get<Slot>();
    if (slot.registered != this) return;
    slot.registered = nullptr;
    slot.instance = nullptr;
  }

  // Registers this component unless another live instance exists, in which case this component's
  // object is destroyed and false is returned; the caller then stops its own set-up.
  bool KeepFirstInstance() {
    T* self = static_cast<T*>(this);
    T* instance = Instance;
    if (instance && instance != self && !instance->gameObject().destroyed()) {
      Destroy(self->gameObject());
      return false;
    }
    Register(self);
    return true;
  }

  void TakeInstance() { Register(static_cast<T*>(this)); }

 private:
  struct Slot {
    T* instance = nullptr;
    // Compared in the destructor, where the T part is already gone.
    SharedInstance* registered = nullptr;
  };
  static Slot& Held() { return Context::Current().Get<Slot>(); }

  void Register(T* self) {
    home_ = &Context::Current();
    Slot& slot = Held();
    slot.instance = self;
    slot.registered = this;
  }

  // Cleared in the context it registered in, whichever is current when it goes.
  Context* home_ = nullptr;
};

}  // namespace engine
