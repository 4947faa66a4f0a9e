// Keeps the running timed sequences and resumes them in step 5 of the frame by the wait rule.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/context.h"
#include "platform/core/sequence.h"

namespace engine {

class Component;

class SequenceRunner {
 public:
  SequenceRunner() = default;
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;
  ~SequenceRunner();

  // Runs the sequence up to its first wait, then keeps it if it has not finished.
  void Start(Component& owner, Sequence sequence);
  // Step 5 of the frame.
  void ResumeDue();
  // Ends every sequence of the owner now.
  void StopAll(const Component& owner);
  void StopAll();
  size_t running() const { return running_.size(); }

  // Identifies the current context's resume pass, so a wait begun inside it waits for a later frame.
  static uint64_t CurrentPass() { return Context::Current().Get<Pass>().count; }

 private:
  struct Running {
    Sequence::Handle handle;
    Component* owner;
  };
  struct Pass {
    uint64_t count = 0;
  };
  static bool IsDue(const Sequence::promise_type& wait);
  void RemoveFinished();

  std::vector<Running> running_;
  bool resuming_ = false;
};

}  // namespace engine
