// Timed sequences as C++20 coroutines: a function returning Sequence that waits with
// co_await WaitSeconds(s) (scaled game time) or co_await NextFrame(). Coroutine frames come from an
// engine-owned pool, so a sequence started mid-run does not touch the heap once the pool is warm.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/coroutine.h"

namespace engine {

class Sequence {
 public:
  enum class WaitKind : uint8_t { None, NextFrame, Seconds };

  struct promise_type {
    WaitKind waitKind = WaitKind::None;
    double waitStart = 0;
    float waitSeconds = 0;
    int64_t waitFrame = 0;
    uint64_t waitPass = 0;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);
  };
  using Handle = co::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine to whoever runs it.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Resumes in step 5 of the first frame whose time, less the time the wait began, reaches the
// seconds (within 1e-6, so three frames of 0.1 s count as 0.3 s). Never in the pass it began in.
struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes in step 5 of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Counts of the frame pool, for benchmarks and tests.
struct SequencePoolStats {
  size_t blocksAllocated = 0;  // taken from the heap, ever
  size_t blocksInUse = 0;
};
SequencePoolStats GetSequencePoolStats();

}  // namespace engine
