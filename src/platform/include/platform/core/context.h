// The state of one running game: its services, clock, random numbers, captured log, the lists and
// shared instances its components register, and whatever the game keeps there beside them. The
// Runtime owns one; code reaches the one current on its thread, so one process can hold several
// games: the simulator's runs on threads, or a second world beside the player's on one thread, each
// made current in turn while it runs.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Context {
 public:
  Context() = default;
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // The context that code on this thread works in. Where no runtime's context is current, it is the
  // thread's own loose context: set-up code (seeding, opening the saved progress, a test's
  // preparations) fills it, and the first runtime made on the thread takes it over.
  static Context& Current() {
    Context* context = current_;
    return context ? *context : Loose();
  }
  // Makes `context` current on this thread (none: the loose one again) and returns the one before.
  static Context* SetCurrent(Context* context);
  // The loose context of this thread when no runtime's is current here, else a new one.
  static std::unique_ptr<Context> TakeLooseOrMake();

  // Makes a context current for its lifetime, then the one before again.
  class Scope {
   public:
    explicit Scope(Context& context) : previous_(SetCurrent(&context)) {}
    ~Scope() { SetCurrent(previous_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Context* previous_;
  };

  // The one value of type T this context keeps, made by T's default constructor on first use. Each
  // part of the engine or the game keys its state by a type of its own, so none needs to know the
  // others.
  template <class T>
  T& Get() {
    const size_t slot = SlotOf<T>();
    if (slot < slots_.size() && slots_[slot].value) return *static_cast<T*>(slots_[slot].value);
    return Make<T>(slot);
  }

 private:
  struct Slot {
    void* value = nullptr;
    void (*destroy)(void*) = nullptr;
  };

  static Context& Loose();
  static size_t NextSlot();
  template <class T>
  static size_t SlotOf() {
    // Numbered once per type for the whole program; only the values live in each context.
    static const size_t slot = NextSlot();
    return slot;
  }
  template <class T>
  T& Make(size_t slot) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    auto* value = new T();
    slots_[slot] = {value, [](void* made) { delete static_cast<T*>(made); }};
    made_.push_back(slot);
    return *value;
  }

  static inline thread_local Context* current_ = nullptr;
  std::vector<Slot> slots_;
  // Values go in the reverse of the order they were made, as members of a class do.
  std::vector<size_t> made_;
};

}  // namespace engine
