// The one running instance of an engine service (the scene, the settings store, input, audio...) in
// a context. The program or a test fixture owns the object; game code reaches the current context's
// through Get().
#pragma once

#include <cassert>

#include "platform/core/context.h"

namespace engine {

template <class T>
class Service {
 public:
  static T& Get() {
    Service* service = Context::Current().Get<Slot>().service;
    assert(service && "engine service used before the program or test fixture created it");
    return static_cast<T&>(*service);
  }
  static bool Exists() { return Context::Current().Get<Slot>().service != nullptr; }

  // Serves `context` from now on: a runtime takes in the devices made for it before it existed.
  void ServeIn(Context& context) {
    Slot& slot = context.Get<Slot>();
    if (slot.service == this) return;
    assert(!slot.service && "only one instance of an engine service may serve a context");
    Leave();
    slot.service = this;
    home_ = &context;
  }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  // Serves the current context unless it already has one: then it waits for a runtime to take it in.
  Service() {
    Slot& slot = Context::Current().Get<Slot>();
    if (slot.service) return;
    slot.service = this;
    home_ = &Context::Current();
  }
  ~Service() { Leave(); }

  // The context this service serves; none while it waits to be taken in.
  Context* home() const { return home_; }

 private:
  // Holds the base: T is not built yet when it registers, and casting down to it would be undefined.
  struct Slot {
    Service* service = nullptr;
  };

  void Leave() {
    if (!home_) return;
    Slot& slot = home_->Get<Slot>();
    if (slot.service == this) slot.service = nullptr;
    home_ = nullptr;
  }

  Context* home_ = nullptr;
};

}  // namespace engine
