// Counts the calls of the global operator new in a benchmark program, the engine's and the standard
// library's alike, so a benchmark can report the heap allocations a frame makes. Benchmarks run on
// one thread.
#pragma once

#include <cstdint>

namespace bench {

uint64_t AllocationCount();

}  // namespace bench
