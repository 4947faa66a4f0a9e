/*
 * Keeps suspended coroutines with their owners and resumes those that are due, once per pass. An
 * entry that finishes or is stopped for its owner gets a null handle first and is erased only
 * outside the resume loop.
 */
#include "core/sequence_runner.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace engine {

SequenceRunner::~SequenceRunner() {
  StopAll();
}

void SequenceRunner::Start(Component& owner, Sequence sequence) {
  Sequence::Handle handle = sequence.Release();
  if (!handle) return;
  handle.resume();
  // A sequence that ends without waiting never enters the list.
  if (handle.done()) {
    handle.destroy();
    return;
  }
  running_.push_back({handle, &owner});
}

bool SequenceRunner::IsDue(const Sequence::promise_type& wait) {
  if (wait.waitPass == CurrentPass()) return false;  // began waiting in this very pass
  switch (wait.waitKind) {
    case Sequence::WaitKind::NextFrame:
      return Time::frameCount() > wait.waitFrame;
    case Sequence::WaitKind::Seconds:
      // The tolerance absorbs rounding: a wait of 0.5 seconds counts as over at 0.4999995.
      return Time::time() - wait.waitStart >= static_cast<double>(wait.waitSeconds) - 1e-6;
    case Sequence::WaitKind::None:
      return true;
  }
  return true;
}

void SequenceRunner::ResumeDue() {
  ++Context::Current().Get<Pass>().count;
  resuming_ = true;
  // Sequences started while resuming are appended and checked in this pass too; their own rule
  // keeps them waiting.
  for (size_t i = 0; i < running_.size(); ++i) {
    // A copy, because the resumed sequence may start another and move the vector's storage; the
    // slot is then reached again by index.
    Running entry = running_[i];
    if (!entry.handle || entry.owner->gameObject().destroyed()) continue;
    if (!IsDue(entry.handle.promise())) continue;
    entry.handle.resume();
    if (entry.handle.done()) {
      entry.handle.destroy();
      running_[i].handle = {};
    }
  }
  resuming_ = false;
  RemoveFinished();
}

void SequenceRunner::StopAll(const Component& owner) {
  for (Running& entry : running_) {
    if (entry.owner != &owner || !entry.handle) continue;
    entry.handle.destroy();
    entry.handle = {};
  }
  // Erasing during a pass would shift entries under the loop's index, so ResumeDue() does it
  // afterwards.
  if (!resuming_) RemoveFinished();
}

void SequenceRunner::StopAll() {
  for (Running& entry : running_)
    if (entry.handle) entry.handle.destroy();
  running_.clear();
}

void SequenceRunner::RemoveFinished() {
  std::erase_if(running_, [](const Running& entry) { return !entry.handle; });
}

}  // namespace engine
