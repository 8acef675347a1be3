#pragma once

namespace tenvo::app {

// Every asset request decompresses into a fresh buffer of up to a few megabytes. Left to its
// defaults the allocator hands such buffers back to the system on free and takes page faults
// to get them again on the next request, which nearly doubles the cost of serving a module.
// Keeping a bounded amount of freed memory in the process avoids that.
void tune_allocator_for_serving() noexcept;

}  // namespace tenvo::app
