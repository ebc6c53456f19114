// The number of processors this process may run on.
#pragma once

namespace tv::artgen {

// From the process's affinity mask (taskset, cgroups), at least 1; the
// machine's count when the mask cannot be read.
unsigned allowedProcessors();

}  // namespace tv::artgen
