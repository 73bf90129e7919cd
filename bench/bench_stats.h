#pragma once
// Repetitions and their statistics beyond the library's mean, median and spread.

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

/// The smallest of the repetitions: the run least disturbed by the rest of the machine.
inline double minimum(const std::vector<double>& v) {
  return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

/// Five repetitions reported as their mean, median, spread and minimum.
inline void repeated(benchmark::internal::Benchmark* b) {
  b->Repetitions(5)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);
}

}  // namespace bench
