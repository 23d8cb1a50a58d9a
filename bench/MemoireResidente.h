// Memory measured by the benchmarks: resident bytes, so that big zones mapped outside the heap count too.
#pragma once

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

namespace korvo::bench {

// Resident bytes of the process, free heap memory given back first.
inline size_t OctetsResidents() {
  malloc_trim(0);
  long pages = 0, residentes = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &residentes) != 2) residentes = 0;
    std::fclose(f);
  }
  return static_cast<size_t>(residentes) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Page faults of the process so far that needed no disk read (a fresh page handed out and zeroed, or mapped).
// Unlike times, their count does not depend on the machine's load.
inline long DefautsPagesMineurs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

}  // namespace korvo::bench
