// malloc keeping what it is given back: no trimming, no separate mappings below 32 MB. Benches whose sides grow
// buffers run on it, so that neither side pays the page faults of a heap the other has already warmed.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>

namespace korvo::bench {

inline void GarderLeTas() {
  mallopt(M_TRIM_THRESHOLD, INT32_MAX);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// A bench program's main with the policy set for the whole process before anything runs.
inline int LancerBancsTasGardant(int argc, char** argv) {
  GarderLeTas();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace korvo::bench
