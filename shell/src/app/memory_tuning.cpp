#include "app/memory_tuning.hpp"

#include <malloc.h>

namespace tenvo::app {

// Called once at start, before any other thread exists, so the settings cannot race an allocation.
void tune_allocator_for_serving() noexcept {
    constexpr int kMiB = 1 << 20;
    // The largest catalogue files (music tracks) stay below this, so they come from the heap
    // and are reused rather than mapped and unmapped per request.
    mallopt(M_MMAP_THRESHOLD, 8 * kMiB);  // NOLINT(concurrency-mt-unsafe)
    // Up to this much free memory at the top of a heap is kept instead of being returned.
    mallopt(M_TRIM_THRESHOLD, 32 * kMiB);  // NOLINT(concurrency-mt-unsafe)
}

}  // namespace tenvo::app
