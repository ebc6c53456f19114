// The number of processors this process may run on.
#pragma once

#include <sched.h>

#include <algorithm>
#include <thread>

namespace tv {

// From the process's affinity mask (taskset, cgroups), at least 1; the
// machine's count when the mask cannot be read.
inline unsigned allowedProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return static_cast<unsigned>(n);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace tv
