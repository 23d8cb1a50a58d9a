// The sizes every table and container benchmark runs at.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

namespace korvo::bench {

// 1,000 to 1,000,000 elements, each size run three times (the console shows their mean, median and deviation).
inline void Tailles(benchmark::internal::Benchmark* b) {
  for (int64_t n : {1'000, 10'000, 100'000, 1'000'000}) b->Arg(n);
  b->Repetitions(3)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

}  // namespace korvo::bench
