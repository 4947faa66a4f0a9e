/*
 * Sends both replaced forms of operator new through one malloc wrapper that bumps a plain counter,
 * and pairs the delete forms with free.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

uint64_t allocations = 0;

void* Allocate(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which the next check would take for exhausted memory.
  void* block = std::malloc(size ? size : 1);
  if (!block) std::abort();  // out of memory in a benchmark: nothing sensible to go on with
  return block;
}

}  // namespace

namespace bench {

uint64_t AllocationCount() {
  return allocations;
}

}  // namespace bench

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}
