#include "platform/core/sequence.h"

#include <array>
#include <new>
#include <utility>

#include "core/sequence_runner.h"
#include "platform/core/time.h"

namespace engine {
namespace {

// Frames are grouped by size into classes of 64 bytes; each class keeps a free list.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClassCount = 32;

struct FreeBlock {
  FreeBlock* next;
};

struct FramePool {
  std::array<FreeBlock*, kClassCount> freeLists{};
  SequencePoolStats stats;

  // A simulator's thread ends with its runs: what it pooled goes back to the heap.
  ~FramePool() {
    for (FreeBlock* block : freeLists)
      while (block) ::operator delete(std::exchange(block, block->next));
  }
};

// Each thread keeps its own: frames are made and freed on the thread whose game runs them, and a
// shared pool would need a lock on every sequence started.
FramePool& Pool() {
  static thread_local FramePool pool;
  return pool;
}

std::size_t ClassOf(std::size_t size) {
  return (size + kClassBytes - 1) / kClassBytes;
}

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
  FramePool& pool = Pool();
  const std::size_t sizeClass = ClassOf(size);
  ++pool.stats.blocksInUse;
  if (sizeClass >= kClassCount) {
    ++pool.stats.blocksAllocated;
    return ::operator new(size);
  }
  if (FreeBlock* block = pool.freeLists[sizeClass]) {
    pool.freeLists[sizeClass] = block->next;
    return block;
  }
  ++pool.stats.blocksAllocated;
  return ::operator new(sizeClass* kClassBytes);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) {
  FramePool& pool = Pool();
  const std::size_t sizeClass = ClassOf(size);
  --pool.stats.blocksInUse;
  if (sizeClass >= kClassCount) {
    ::operator delete(frame);
    return;
  }
  auto* block = static_cast<FreeBlock*>(frame);
  block->next = pool.freeLists[sizeClass];
  pool.freeLists[sizeClass] = block;
}

SequencePoolStats GetSequencePoolStats() {
  return Pool().stats;
}

void WaitSeconds::await_suspend(Sequence::Handle handle) const noexcept {
  auto& promise = handle.promise();
  promise.waitKind = Sequence::WaitKind::Seconds;
  promise.waitStart = Time::time();
  promise.waitSeconds = seconds;
  promise.waitPass = SequenceRunner::CurrentPass();
}

void NextFrame::await_suspend(Sequence::Handle handle) const noexcept {
  auto& promise = handle.promise();
  promise.waitKind = Sequence::WaitKind::NextFrame;
  promise.waitFrame = Time::frameCount();
  promise.waitPass = SequenceRunner::CurrentPass();
}

}  // namespace engine
