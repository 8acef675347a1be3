#pragma once
// The process tree as /proc shows it, for tests and benchmarks that watch the shell's web processes.
#include <sys/types.h>

#include <vector>

namespace tenvo::testing_support {

// The pids of the processes whose parent is `parent`.
std::vector<pid_t> children_of(pid_t parent);

// `root` and every process below it.
std::vector<pid_t> descendants_of(pid_t root);

}  // namespace tenvo::testing_support
